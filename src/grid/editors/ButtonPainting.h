// The small buttons of cells and editors as pictures: arrows, ellipsis, plus, minus and the check box.
#pragma once

#include <vector>

#include <QPixmap>
#include <QRect>

#include "platform/ui/Color.h"
#include "platform/ui/buttons/CheckBoxState.h"

class QPainter;

namespace grid {

enum class TDrawButtonStyle { DropDown, Ellipsis, UpDown, CheckBox, Plus, Minus };
// The part of a button that is held down. All but an up-down button have an upper part only.
enum class TButtonPart { None, Upper, Lower };

// The width of the desktop's vertical scroll bar, which is also the height of its arrows.
int ScrollBarWidth();
// Two thirds of the text height, odd so that an arrow has a middle, and no wider than the scroll bar.
int ComputeFlatButtonWidth(int textHeight, int scrollBarWidth);
int FlatButtonWidth();
// The width of an edit button that has none of its own.
int StandardButtonWidth(bool flat);

// Everything that decides the pixels of one button, or of one half of an up-down button.
struct TButtonFace {
    TDrawButtonStyle style = TDrawButtonStyle::DropDown;
    bool downHalf = false;
    bool pressed = false;
    // A flat button has an edge only while it is active.
    bool active = false;
    bool flat = false;
    bool enabled = true;
    TCheckBoxState state = cbUnchecked;

    bool operator==(const TButtonFace&) const = default;
};

// In the largest square in the middle of the rectangle. A flat box leaves its outermost pixels to the background.
void DrawCheck(QPainter& painter, const QRect& rect, TCheckBoxState state, bool flat, bool enabled);
void DrawEditButton(QPainter& painter, const QRect& rect, const TButtonFace& face);

class TButtonsBitmapCache {
public:
    // A negative width or height counts as 0.
    QPixmap GetButtonBitmap(QSize size, qreal scaleFactor, const TButtonFace& face);
    int Count() const { return int(entries_.size()); }
    void Clear() { entries_.clear(); }

private:
    struct TEntry {
        QSize size;
        qreal scaleFactor;
        TButtonFace face;
        QPixmap bitmap;
    };

    std::vector<TEntry> entries_;
};

inline bool UseButtonsBitmapCache = true;
TButtonsBitmapCache& ButtonsBitmapCache();
// To be called when the desktop's colours change.
void ClearButtonsBitmapCache();

struct TButtonLook {
    TDrawButtonStyle style = TDrawButtonStyle::DropDown;
    // What shows around a flat button and between the halves of an up-down button.
    TColor parentColor = clWindow;
    bool enabled = true;
    bool active = false;
    bool flat = false;
    TButtonPart down = TButtonPart::None;
    TCheckBoxState state = cbUnchecked;
};

// Paints a whole button of any style, through the cache while UseButtonsBitmapCache is set.
void PaintButtonControl(QPainter& painter, const QRect& rect, const TButtonLook& look);

// The face and the two-pixel edge of a button that is not flat; returns what lies within the edge.
QRect DrawButtonBody(QPainter& painter, QRect rect, bool pressed);

}  // namespace grid
