// The lookup list as a drop-down window: it follows the mouse, closes on a release and has a size grip.
#pragma once

#include "grid/editors/LookupListBox.h"
#include "grid/editors/SizeGrip.h"

namespace grid {

class TPopupDataList : public TDBLookupListBox {
    Q_OBJECT

public:
    TPopupDataList(QWidget& parent, TDropDownOwner& owner);

    TSizeGrip& SizeGrip() const { return *grip_; }

signals:
    // The keys or the mouse have changed the key value.
    void OnUserKeyValueChange();

protected:
    void AfterKeyValueChange() override;
    void AutoScroll() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDropDownOwner& owner_;
    TSizeGrip* grip_;
    bool userAction_ = false;
};

}  // namespace grid
