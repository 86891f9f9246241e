// The menu that drops down from a button, and the mark that tells of it.
#pragma once

#include <QMenu>
#include <QPointer>

class QPainter;

// Known to the meta-object system, so that the side is stored and found by its name.
class TDropDownMenuPositions {
    Q_GADGET

public:
    enum TDropDownMenuPos { dmpBottom, dmpRight };
    Q_ENUM(TDropDownMenuPos)
};

using TDropDownMenuPos = TDropDownMenuPositions::TDropDownMenuPos;
using enum TDropDownMenuPositions::TDropDownMenuPos;
// The edge of the menu that stands at the point where it pops up.
enum TPopupAlignment { paLeft, paRight, paCenter };

inline constexpr QSize DropDownMarkSize(7, 4);

// A small downward triangle, embossed when disabled.
void DrawDropDownMark(QPainter& painter, QPoint topLeft, bool enabled);

// Where the menu pops up, in the button's coordinates.
QPoint DropDownMenuPoint(QSize button, TDropDownMenuPos position, TPopupAlignment alignment);

class TPopupMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment alignment) { alignment_ = alignment; }
    // Whether a press on its button opens the menu.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
    // The button or other component that opened the menu last.
    QObject* PopupComponent() const { return popupComponent_; }

    // Returns at once, and the button sees no release of the mouse; aboutToHide tells of the end. A click on the
    // button closes the menu without reaching the button. False, and nothing happens, when the menu has no items.
    bool DropDown(QWidget& button, TDropDownMenuPos position);
    // The same for any component, at a point of the screen.
    bool Popup(QObject& component, QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TPopupAlignment alignment_ = paLeft;
    bool autoPopup_ = true;
    QPointer<QObject> popupComponent_;
};
