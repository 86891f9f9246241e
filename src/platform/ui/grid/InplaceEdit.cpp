#include "platform/ui/grid/InplaceEdit.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/ui/Application.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/grid/CustomGrid.h"
#include "platform/ui/grid/GridKeys.h"

TInplaceEdit::TInplaceEdit(TCustomGrid& grid) : QWidget(grid.viewport()), grid_(grid), line_(new QLineEdit(this)) {
    hide();
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::ArrowCursor);
    line_->setFrame(false);
    Adopt(*line_);
    connect(line_, &QLineEdit::textEdited, this, GuardedSlot(this, &TInplaceEdit::Edited));
}

QWidget& TInplaceEdit::Box() const {
    return lines_ ? static_cast<QWidget&>(*lines_) : *line_;
}

void TInplaceEdit::Adopt(QWidget& box) {
    const bool focused = isAncestorOf(window()->focusWidget());
    box.setFocusPolicy(Qt::ClickFocus);
    // A menu or a drop would put text in past Paste.
    box.setContextMenuPolicy(Qt::NoContextMenu);
    box.setAcceptDrops(false);
    box.installEventFilter(this);
    box.lower();
    box.show();
    setFocusProxy(&box);
    if (focused)
        box.setFocus();
}

void TInplaceEdit::SetMultiLine(bool multiLine) {
    if (multiLine == MultiLine())
        return;
    const QString text = Text();
    QWidget& former = Box();
    former.removeEventFilter(this);
    lines_ = multiLine ? new QPlainTextEdit(this) : nullptr;
    if (lines_) {
        lines_->setFrameShape(QFrame::NoFrame);
        lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines_->setTabChangesFocus(true);
        lines_->document()->setDocumentMargin(0);
        lines_->viewport()->installEventFilter(this);
        connect(lines_, &QPlainTextEdit::textChanged, this, GuardedSlot(this, &TInplaceEdit::Edited));
    }
    Adopt(Box());
    former.hide();
    if (&former != line_) {
        // It may be in the middle of the key that moved the editor.
        former.disconnect(this);
        former.deleteLater();
    }
    SetReadOnly(readOnly_);
    SetText(text);
    PlaceBox();
}

QString TInplaceEdit::Text() const {
    if (lines_)
        return lines_->toPlainText();
    return line_->text() == blankText_ ? QString() : line_->text();
}

void TInplaceEdit::SetText(const QString& text) {
    const QScopedValueRollback setting(settingText_, true);
    if (lines_)
        lines_->setPlainText(text);
    else
        line_->setText(text);
    accepted_ = Text();
}

int TInplaceEdit::SelStart() const {
    if (lines_)
        return lines_->textCursor().selectionStart();
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

int TInplaceEdit::SelLength() const {
    return lines_ ? lines_->textCursor().selectionEnd() - SelStart() : line_->selectionLength();
}

void TInplaceEdit::Select(int start, int length) {
    const int size = int((lines_ ? Text() : line_->displayText()).size());
    const int anchor = std::clamp(start, 0, size);
    const int caret = std::clamp(start + length, 0, size);
    if (lines_) {
        QTextCursor cursor = lines_->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        lines_->setTextCursor(cursor);
    } else if (caret == anchor) {
        line_->setCursorPosition(caret);
    } else {
        line_->setSelection(anchor, caret - anchor);
    }
}

void TInplaceEdit::SelectAll() {
    Select(0, Text().isEmpty() ? 0 : std::numeric_limits<int>::max());
}

void TInplaceEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    line_->setReadOnly(readOnly);
    if (lines_)
        lines_->setReadOnly(readOnly);
}

bool TInplaceEdit::CaretOnFirstLine() const {
    return !lines_ || !lines_->textCursor().movePosition(QTextCursor::Up);
}

bool TInplaceEdit::CaretOnLastLine() const {
    return !lines_ || !lines_->textCursor().movePosition(QTextCursor::Down);
}

void TInplaceEdit::SetColors(const QColor& background, const QColor& text) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Text, text);
    setPalette(colors);
}

void TInplaceEdit::SetTextMargins(const QMargins& margins) {
    margins_ = margins;
    PlaceBox();
}

void TInplaceEdit::PlaceBox() {
    QRect area = rect().marginsRemoved(margins_);
    if (!lines_) {
        // A line edit centres its text and keeps two pixels free at each side; a cell's text starts at the top.
        area.adjust(-2, -1, 2, 0);
        area.setHeight(std::min(area.height(), fontMetrics().height() + 2));
    }
    Box().setGeometry(area);
}

void TInplaceEdit::resizeEvent(QResizeEvent*) {
    PlaceBox();
    BoundsChanged();
}

void TInplaceEdit::UpdateContents() {
    constexpr int NoLimit = 1 << 30;
    const int col = grid_.Col();
    const int row = grid_.Row();
    SetText({});
    line_->setInputMask(InputMask(grid_.GetEditMask(col, row)));
    blankText_ = line_->text();
    limit_ = grid_.GetEditLimit();
    if (line_->inputMask().isEmpty())
        line_->setMaxLength(limit_ > 0 ? limit_ : NoLimit);
    SetText(grid_.GetEditText(col, row));
    PlaceBox();
}

bool TInplaceEdit::CanModify() {
    return !readOnly_ && grid_.CanEditModify();
}

void TInplaceEdit::Type(const QString& text) {
    if (lines_)
        lines_->insertPlainText(text);
    else
        line_->insert(text);
}

// Every way of changing the text ends here, so this is where the grid can refuse.
void TInplaceEdit::Edited() {
    const QString text = Text();
    if (settingText_ || text == accepted_)
        return;
    const int caret = SelStart();
    auto takeBack = qScopeGuard([this, before = accepted_] { SetText(before); });
    if ((lines_ && limit_ > 0 && text.size() > limit_) || !CanModify())
        return;
    takeBack.dismiss();
    // Putting the record into editing may have refreshed the editor.
    if (Text() != text) {
        SetText(text);
        Select(caret, 0);
    }
    accepted_ = text;
    grid_.SetEditText(grid_.Col(), grid_.Row(), text);
    emit OnChange();
}

void TInplaceEdit::SendKey(QKeyEvent& event) {
    if (!FilterKey(event))
        static_cast<QObject&>(Box()).event(&event);
}

bool TInplaceEdit::FilterKey(QKeyEvent& event) {
    event.accept();
    const std::optional<QChar> unused = OfferKey(
        grid_, event,
        [&](int key, Qt::KeyboardModifiers modifiers) {
            return KeyDown(key, modifiers) ||
                   (event.matches(QKeySequence::Paste) && Paste(QApplication::clipboard()->text()));
        },
        [this](QChar key) { return KeyPress(key); });
    if (!unused)
        return true;
    const bool replaced = unused->isPrint() && event.text() != *unused;
    if (replaced)
        Type(*unused);
    return replaced;
}

bool TInplaceEdit::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F2) {
        Select(int(Text().size()), 0);
        return true;
    }
    if (key == Qt::Key_Return && modifiers.testFlag(Qt::ControlModifier) && lines_) {
        Type("\n");
        return true;
    }
    return ForGrid(key, modifiers) && GridKeyDown(key, modifiers);
}

bool TInplaceEdit::KeyPress(QChar key) {
    if (key == '\r')
        return GridKeyPress(key);
    if (key.isPrint() && !grid_.CanEditAcceptKey(key)) {
        QApplication::beep();
        return true;
    }
    return (key.isPrint() || key == '\b') && !CanModify();
}

bool TInplaceEdit::ForGrid(int key, Qt::KeyboardModifiers modifiers) const {
    const bool plain = !modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier);
    // An editor that never closes must let the user out sideways too.
    const auto leavesText = [&](bool atEdge) {
        return grid_.GridOptions().testFlag(TGridOption::AlwaysShowEditor) && !modifiers.testFlag(Qt::ShiftModifier) &&
               (SelLength() >= Text().size() || (SelLength() == 0 && atEdge));
    };
    switch (grid_.MirroredKey(key)) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Tab:
        return grid_.WantsKey(key, modifiers);
    case Qt::Key_Insert:
        return plain;
    case Qt::Key_Delete:
        return modifiers.testFlag(Qt::ControlModifier);
    case Qt::Key_Left:
    case Qt::Key_Home:
        return leavesText(SelStart() == 0);
    case Qt::Key_Right:
    case Qt::Key_End:
        return leavesText(SelStart() >= Text().size());
    default:
        return false;
    }
}

bool TInplaceEdit::GridKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    return grid_.KeyDown(key, modifiers);
}

bool TInplaceEdit::GridKeyPress(QChar key) {
    return grid_.KeyPress(key);
}

void TInplaceEdit::DblClick(Qt::KeyboardModifiers) {
    emit grid_.OnDblClick();
}

bool TInplaceEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == &Box()) {
        SendKey(*static_cast<QKeyEvent*>(event));
        // Qt now carries an unused key up to the window, by way of this widget and the grid.
        grid_.keyFromEditor_ = !event->isAccepted();
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == &Box())
        FocusLost(static_cast<QFocusEvent*>(event)->reason());
    else if (event->type() == QEvent::MouseButtonDblClick && watched != lines_)
        DblClick(static_cast<QMouseEvent*>(event)->modifiers());
    return false;
}

void TInplaceEdit::keyPressEvent(QKeyEvent* event) {
    if (grid_.keyFromEditor_)
        return event->ignore();
    SendKey(*event);
    grid_.keyFromEditor_ = !event->isAccepted();
}
