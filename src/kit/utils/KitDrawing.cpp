#include "kit/utils/KitDrawing.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Pictures.h"

namespace kit {

namespace {

constexpr int CellMargin = 2;
constexpr int RightMargin = 3;
constexpr qint32 PaletteRelative = 0x0200'0000;

// Takes the events of one type that reach a receiver while it lives, keeping copies of all but the first.
class TPostedEventCatcher : public QObject {
public:
    TPostedEventCatcher(QObject& receiver, QEvent::Type type) : receiver_(receiver), type_(type) {
        receiver_.installEventFilter(this);
    }
    ~TPostedEventCatcher() override { receiver_.removeEventFilter(this); }

    void PostAgain() {
        receiver_.removeEventFilter(this);
        for (std::unique_ptr<QEvent>& event : kept_)
            QCoreApplication::postEvent(&receiver_, event.release());
        kept_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &receiver_ || event->type() != type_)
            return false;
        if (!dropped_) {
            dropped_ = true;
            return true;
        }
        std::unique_ptr<QEvent> copy(event->clone());
        // An event of a class that cannot copy itself would lose what it carries: it is handled now instead.
        if (const QEvent& copied = *copy; typeid(copied) != typeid(*event))
            return false;
        kept_.push_back(std::move(copy));
        return true;
    }

private:
    QObject& receiver_;
    const QEvent::Type type_;
    bool dropped_ = false;
    std::vector<std::unique_ptr<QEvent>> kept_;
};

QRect Bounds(const QPixmap& bitmap) {
    return {QPoint(), bitmap.deviceIndependentSize().toSize()};
}

}  // namespace

void CopyParentImage(const QWidget& control, QPainter& painter) {
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return;
    painter.fillRect(control.rect(), parent->palette().brush(parent->backgroundRole()));
    for (QObject* child : parent->children()) {
        if (child == &control)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling->isWindow() || !sibling->isVisibleTo(parent))
            continue;
        const QRect overlap = sibling->geometry() & control.geometry();
        if (!overlap.isEmpty())
            sibling->render(&painter, overlap.topLeft() - control.pos(), overlap.translated(-sibling->pos()),
                            QWidget::DrawChildren);
    }
}

void StretchBltTransparent(QPainter& painter, const QRect& target, const QPixmap& bitmap, const QRect& source,
                           TColor transparent) {
    const qreal scale = bitmap.devicePixelRatio();
    painter.drawPixmap(target, WithTransparentColor(bitmap, transparent),
                       QRect(source.topLeft() * scale, source.size() * scale));
}

void DrawTransparentBitmapRect(QPainter& painter, QPoint topLeft, const QPixmap& bitmap, const QRect& source,
                               TColor transparent) {
    StretchBltTransparent(painter, {topLeft, source.size()}, bitmap, source, transparent);
}

void DrawTransparentBitmap(QPainter& painter, QPoint topLeft, const QPixmap& bitmap, TColor transparent) {
    DrawTransparentBitmapRect(painter, topLeft, bitmap, Bounds(bitmap), transparent);
}

QPixmap CreateDisabledBitmapEx(const QPixmap& glyph, TColor background, TColor highlight, TColor shadow) {
    QPixmap result = Embossed(glyph, highlight, shadow);
    if (!result.isNull()) {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(QRectF({}, result.deviceIndependentSize()), background.ToQColor());
    }
    return result;
}

QPixmap CreateDisabledBitmap(const QPixmap& glyph) {
    return CreateDisabledBitmapEx(glyph, clBtnFace, clBtnHighlight, clBtnShadow);
}

void ImageListDrawDisabled(const TImageList& images, QPainter& painter, QPoint topLeft, int index, TColor highlight,
                           TColor shadow) {
    const QPixmap image = images.Image(index, painter.device()->devicePixelRatio());
    painter.drawPixmap(QRect(topLeft, images.Size()), Embossed(image, highlight, shadow));
}

TColor PaletteColor(TColor color) {
    return TColor(TColor(color.ToQColor()).ToInteger() | PaletteRelative);
}

QString MinimizeText(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    QString result = text;
    for (qsizetype kept = text.size() - 1; kept > 0 && metrics.horizontalAdvance(result) > maxWidth; --kept)
        result = text.first(kept) + "...";
    return result;
}

void WriteText(QPainter& painter, const QRect& rect, QPoint offset, const QString& text, TAlignment alignment,
               bool wordWrap) {
    const int left = alignment == taLeftJustify ? offset.x() : 0;
    const int right = alignment == taRightJustify ? RightMargin : 0;
    const int flags = int(ToQtAlignment(alignment) | Qt::AlignAbsolute) | Qt::TextExpandTabs |
                      (wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.fillRect(rect, painter.brush());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect.adjusted(left, offset.y(), -right, 0), flags, text);
    painter.restore();
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, TAlignment alignment,
                  TVertAlignment vertAlignment) {
    DrawCellTextEx(painter, cell, text, alignment, vertAlignment, false);
}

void DrawCellTextEx(QPainter& painter, const QRect& cell, const QString& text, TAlignment alignment,
                    TVertAlignment vertAlignment, bool wordWrap) {
    const int spare = cell.height() - painter.fontMetrics().height();
    const int tops[] = {CellMargin, std::max(1, spare / 2), std::max(CellMargin, spare)};
    WriteText(painter, cell, {CellMargin, tops[vertAlignment]}, text, alignment, wordWrap);
}

void KillMessage(QObject& receiver, QEvent::Type type) {
    // To Qt, None means every type. A deletion is posted only once.
    if (type == QEvent::Quit || type == QEvent::None)
        return;
    if (type == QEvent::DeferredDelete)
        return QCoreApplication::removePostedEvents(&receiver, type);
    // Qt removes all the events of a type or none. So they are all taken out as they are handed over, and all but
    // the first are posted again, in their order.
    TPostedEventCatcher catcher(receiver, type);
    QCoreApplication::sendPostedEvents(&receiver, type);
    catcher.PostAgain();
}

void ActivateWindow(QWidget& window, bool restoreAndFocus) {
    if (!window.isEnabled())
        return;
    if (restoreAndFocus && window.isVisible()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        (window.focusWidget() ? window.focusWidget() : &window)->setFocus();
    }
    window.raise();
    window.activateWindow();
}

bool IsForegroundTask() {
    return QApplication::activeWindow() != nullptr;
}

QMessageBox::StandardButton MsgBox(const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::Icon icon) {
    return Application().MessageBox(text, icon, buttons, caption);
}

void MessageBeep() {
    QApplication::beep();
}

TMemo AllocMemo(qsizetype size) {
    return size < 1 ? nullptr : std::make_unique<std::byte[]>(size);
}

void FreeMemo(TMemo& memo) {
    memo.reset();
}

}  // namespace kit
