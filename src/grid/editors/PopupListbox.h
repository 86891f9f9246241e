// The drop-down window of a pick list: a column of texts that follows the mouse and closes on a release.
#pragma once

#include <QAbstractScrollArea>

#include "grid/editors/DropDownWindow.h"
#include "grid/editors/SizeGrip.h"
#include "grid/editors/TextSearch.h"
#include "platform/ui/Font.h"

namespace grid {

class TPopupListbox : public QAbstractScrollArea {
    Q_OBJECT

public:
    TPopupListbox(QWidget& parent, TDropDownOwner& owner);

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items);
    // -1 when nothing is selected. Setting it scrolls the item into view.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    void SetLook(TColor color, const TFont& font);

    int ItemHeight() const;
    // The items that have room.
    int RowCount() const;
    // The size that shows the widest item whole, in so many rows.
    QSize SizeFor(int rows) const;
    TSizeGrip& SizeGrip() const { return *grip_; }

    // A printable key selects the first item that starts with what was typed; false for any other key.
    bool HandleSearchKey(QChar key, TTypedText::TClock::time_point now = TTypedText::TClock::now());

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The nearest item there is.
    void Select(int index);
    int IndexAt(int y) const;
    void UpdateScrollBar();

    TDropDownOwner& owner_;
    TSizeGrip* grip_;
    QStringList items_;
    int itemIndex_ = -1;
    TColor color_ = clWindow;
    TFont font_;
    TTypedText typedText_;
    TWheelNotches wheel_;
};

}  // namespace grid
