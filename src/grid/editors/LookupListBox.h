// A list of the records of a lookup data set, in columns, with optional titles and a special first row. It is always a
// whole number of rows high.
#pragma once

#include <optional>

#include <QTimer>

#include "grid/editors/DropDownWindow.h"
#include "grid/editors/ListPainting.h"
#include "grid/editors/LookupControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/grid/GridTypes.h"

class TGridScrollBar;

namespace grid {

class TDBLookupListBox : public TDBLookupControl {
    Q_OBJECT

public:
    static constexpr int MaxRowCount = 100;

    explicit TDBLookupListBox(QWidget* parent = nullptr);

    TBorderStyle BorderStyle() const { return frameShape() == NoFrame ? bsNone : bsSingle; }
    void SetBorderStyle(TBorderStyle style);
    // The records in view; setting it sets the height.
    int RowCount() const { return ListLink().BufferCount(); }
    void SetRowCount(int count);
    bool ShowTitles() const { return showTitles_; }
    void SetShowTitles(bool show);
    // The shown field of the key's record, or the special row's text; empty when neither is selected.
    QString SelectedItem() const { return selectedItem_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnDblClick();

protected:
    void AfterKeyValueChange() override;
    void ListLinkStateChanged() override;
    void UpdateRows() override;
    void LookChanged() override;

    // The row nearest to a height in the client area becomes the key.
    void SelectRowAt(int y);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int, int) override {}
    // One tick of the scrolling that goes on while the mouse is held above or below the list.
    virtual void AutoScroll();

private:
    int TitleHeight() const;
    int HeightFor(int rows) const;
    void FitRowsToHeight();
    std::vector<TListCell> Cells(const std::function<QString(const TField&, int column)>& text) const;

    void MoveKeyBy(int distance);
    // Moves the rows in view, not the key.
    void ScrollBy(int rows);
    void Scroll(TScrollCode code, int position);
    void StopTracking();

    TGridScrollBar* scrollBar_;
    bool showTitles_ = false;
    QString selectedItem_;
    // Where the held mouse was last seen.
    std::optional<int> trackedY_;
    QTimer autoScroll_{this};
    TWheelNotches wheel_;
};

}  // namespace grid
