#include "grid/editors/LookupListBox.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>

#include "grid/editors/LookupKeys.h"
#include "platform/ui/Application.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/grid/GridScrollBar.h"

namespace grid {
namespace {

constexpr int DefaultWidth = 121;
constexpr int DefaultRowCount = 7;

// The positions of a scroll bar that does not know the number of records.
enum TRoughPosition { AtFirst, PageBefore, Between, PageAfter, AtLast };

}  // namespace

TDBLookupListBox::TDBLookupListBox(QWidget* parent)
    : TDBLookupControl(parent),
      scrollBar_(new TGridScrollBar(Qt::Vertical, [this](TScrollCode code, int position) { Scroll(code, position); })) {
    setVerticalScrollBar(scrollBar_);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    autoScroll_.setSingleShot(true);
    connect(&autoScroll_, &QTimer::timeout, this, GuardedSlot(this, &TDBLookupListBox::AutoScroll));
    resize(DefaultWidth, 0);
    SetRowCount(DefaultRowCount);
}

void TDBLookupListBox::SetBorderStyle(TBorderStyle style) {
    setFrameShape(style == bsNone ? NoFrame : StyledPanel);
    LookChanged();
}

void TDBLookupListBox::SetRowCount(int count) {
    ListLink().SetBufferCount(std::clamp(count, 1, MaxRowCount));
    setBaseSize(0, HeightFor(0));
    setSizeIncrement(1, TextHeight());
    resize(width(), HeightFor(RowCount()));
    updateGeometry();
    UpdateRows();
}

void TDBLookupListBox::SetShowTitles(bool show) {
    showTitles_ = show;
    LookChanged();
}

QSize TDBLookupListBox::sizeHint() const {
    return {DefaultWidth, HeightFor(RowCount())};
}

QSize TDBLookupListBox::minimumSizeHint() const {
    return {0, HeightFor(1)};
}

int TDBLookupListBox::TitleHeight() const {
    return showTitles_ ? TextHeight() + 1 : 0;
}

int TDBLookupListBox::HeightFor(int rows) const {
    return rows * TextHeight() + BorderHeight() + TitleHeight() + SpecRowTextHeight();
}

void TDBLookupListBox::FitRowsToHeight() {
    if (height() != HeightFor(RowCount()))
        SetRowCount((height() - HeightFor(0)) / TextHeight());
}

void TDBLookupListBox::AfterKeyValueChange() {
    TDBLookupControl::AfterKeyValueChange();
    selectedItem_.clear();
    if (SpecRow().Selected())
        selectedItem_ = SpecRow().CellText(std::max(int(ListFields().indexOf(ShownField())), 0));
    else if (Selecting() || FindKeyInList())
        selectedItem_ = ShownField()->DisplayText();
    else if (ListDataSet())
        ListDataSet()->First();
    UpdateRows();
}

void TDBLookupListBox::ListLinkStateChanged() {
    TDBLookupControl::ListLinkStateChanged();
    AfterKeyValueChange();
}

void TDBLookupListBox::UpdateRows() {
    TDataSet* list = ListDataSet();
    bool scrolls = false;
    if (list && list->IsSequenced()) {
        scrolls = list->RecordCount() > RowCount();
        scrollBar_->SetPlace(0, std::max(list->RecordCount() - 1, 0), RowCount(), list->RecNo() - 1);
    } else if (list) {
        scrolls = ListLink().RecordCount() == RowCount();
        scrollBar_->SetPlace(AtFirst, AtLast, 1, list->Bof() ? AtFirst : list->Eof() ? AtLast : Between);
    }
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    viewport()->update();
}

void TDBLookupListBox::LookChanged() {
    SetRowCount(RowCount());
}

bool TDBLookupListBox::event(QEvent* event) {
    const bool result = TDBLookupControl::event(event);
    if (event->type() == QEvent::Resize)
        FitRowsToHeight();
    else if (event->type() == QEvent::Hide)
        StopTracking();
    else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        viewport()->update();
    return result;
}

std::vector<TListCell> TDBLookupListBox::Cells(const std::function<QString(const TField&, int column)>& text) const {
    std::vector<TListCell> cells;
    for (const TField* field : ListFields()) {
        cells.push_back(
            {text(*field, int(cells.size())), ListColumnWidth(*Font(), field->DisplayWidth()), field->Alignment()});
    }
    return cells;
}

void TDBLookupListBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setLayoutDirection(layoutDirection());
    painter.fillRect(viewport()->rect(), Color().ToQColor());
    if (!ListDataSet())
        return;

    QRect band(0, 0, viewport()->width(), 0);
    const auto draw = [&](const std::vector<TListCell>& cells, const TFont& font, TColor color, bool selected) {
        band = QRect(0, band.bottom() + 1, band.width(), grid::TextHeight(font));
        DrawListRow(painter, band, cells, font, color, selected);
        if (selected && hasFocus())
            DrawFocusRect(painter, band);
    };
    if (showTitles_) {
        std::vector<TListCell> titles = Cells([](const TField& field, int) { return field.DisplayLabel(); });
        for (TListCell& title : titles)
            title.alignment = taCenter;
        draw(titles, *Font(), clBtnFace, false);
        band = QRect(0, band.bottom() + 1, band.width(), 1);
        painter.fillRect(band, clGray.ToQColor());
    }
    if (const TSpecRow& row = SpecRow(); row.Visible()) {
        draw(Cells([&](const TField&, int column) { return row.CellText(column); }), *row.Font(), row.Color(),
             row.Selected());
    }
    for (int row = 0; row < RowCount(); ++row) {
        const TRecordView view = ListLink().ViewRow(row);
        const bool record = row < ListLink().RecordCount();
        draw(Cells([&](const TField& field, int) { return record ? field.DisplayText() : QString(); }), *Font(),
             Color(), record && !SpecRow().Selected() && KeyValuesEqual(ListKey(), KeyValue()));
    }
}

void TDBLookupListBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A list of one row pages by nothing.
    const int page = RowCount() - 1;
    const std::optional<int> distance = key == Qt::Key_Up || key == Qt::Key_Left      ? std::optional(-1)
                                        : key == Qt::Key_Down || key == Qt::Key_Right ? std::optional(1)
                                        : key == Qt::Key_PageUp                       ? std::optional(-page)
                                        : key == Qt::Key_PageDown                     ? std::optional(page)
                                                                                      : std::nullopt;
    if (!distance && key != Qt::Key_Home && key != Qt::Key_End) {
        const bool typed = event->text().size() == 1 && key != Qt::Key_Delete &&
                           !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
        if (typed)
            HandleSearchKey(event->text().front());
        event->setAccepted(typed && event->text().front().isPrint());
        return;
    }
    if (!CanModify())
        return;
    EndSearch();
    if (distance) {
        MoveKeyBy(*distance);
        return;
    }
    key == Qt::Key_Home ? ListDataSet()->First() : ListDataSet()->Last();
    ChooseCurrentRecord();
}

void TDBLookupListBox::MoveKeyBy(int distance) {
    if (distance == 0)
        return;
    TDataSet& list = *ListDataSet();
    bool moved = false;
    if (!SpecRow().Selected() && FindKeyInList()) {
        moved = list.MoveBy(distance) != 0;
    } else {
        // The step down onto the first record counts as one.
        list.First();
        list.MoveBy(std::max(distance - 1, 0));
    }
    if (distance < 0 && !moved && SpecRow().Visible())
        ChooseSpecRow();
    else
        ChooseCurrentRecord();
}

void TDBLookupListBox::SelectRowAt(int y) {
    if (!CanModify())
        return;
    y -= TitleHeight();
    if (SpecRow().Visible() && y >= 0 && y < SpecRowTextHeight()) {
        ChooseSpecRow();
    } else if (ListLink().RecordCount() > 0) {
        const int row = std::clamp((y - SpecRowTextHeight()) / TextHeight(), 0, ListLink().RecordCount() - 1);
        if (row != ListLink().ActiveRecord())
            ListDataSet()->MoveBy(row - ListLink().ActiveRecord());
        ChooseCurrentRecord();
    }
}

void TDBLookupListBox::mousePressEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    if (event->button() != Qt::LeftButton || !CanModify() || y < TitleHeight())
        return;
    EndSearch();
    trackedY_ = y;
    SelectRowAt(y);
}

void TDBLookupListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}

void TDBLookupListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!trackedY_)
        return;
    trackedY_ = event->position().toPoint().y();
    SelectRowAt(*trackedY_);
    if (!autoScroll_.isActive())
        AutoScroll();
}

void TDBLookupListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        StopTracking();
}

void TDBLookupListBox::AutoScroll() {
    if (!trackedY_ || !CanModify())
        return;
    const int beyond = *trackedY_ - std::clamp(*trackedY_, 0, viewport()->height() - 1);
    if (beyond == 0)
        return;
    const bool moved = ListDataSet()->MoveBy(beyond < 0 ? -1 : 1) != 0;
    ChooseCurrentRecord();
    if (moved)
        autoScroll_.start(std::max(0, 200 - 15 * std::abs(beyond)));
}

void TDBLookupListBox::StopTracking() {
    trackedY_.reset();
    autoScroll_.stop();
}

void TDBLookupListBox::wheelEvent(QWheelEvent* event) {
    ScrollBy(wheel_.Take(*event));
}

void TDBLookupListBox::ScrollBy(int rows) {
    // The view follows the current record, so that has to cross the edge of the view.
    if (ListDataSet() && rows != 0)
        ListDataSet()->MoveBy((rows < 0 ? 0 : ListLink().RecordCount() - 1) - ListLink().ActiveRecord() + rows);
}

void TDBLookupListBox::Scroll(TScrollCode code, int position) {
    TDataSet* list = ListDataSet();
    if (!list)
        return;
    EndSearch();
    using enum TScrollCode;
    if (list->IsSequenced() && (code == ThumbTrack || code == ThumbPosition)) {
        list->SetRecNo(position + 1);
        return;
    }
    if (code == ThumbPosition) {
        constexpr TScrollCode Steps[] = {Top, PageUp, ThumbPosition, PageDown, Bottom};
        code = Steps[std::clamp<int>(position, AtFirst, AtLast)];
    }
    const int page = std::max(RowCount() - 1, 1);
    if (code == LineUp || code == LineDown)
        ScrollBy(code == LineUp ? -1 : 1);
    else if (code == PageUp || code == PageDown)
        ScrollBy(code == PageUp ? -page : page);
    else if (code == Top)
        list->First();
    else if (code == Bottom)
        list->Last();
}

}  // namespace grid
