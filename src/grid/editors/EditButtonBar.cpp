#include "grid/editors/EditButtonBar.h"

#include <QPainter>
#include <QStyle>

namespace grid {

TEditButtonBar::TEditButtonBar(QWidget& editor, TFactory factory) : QWidget(&editor), factory_(std::move(factory)) {
    resize(0, 0);
}

void TEditButtonBar::Configure(TInplaceEditStyle style, const TGridEditButtons& buttons, bool flat, TColor background) {
    flat_ = flat;
    for (; Count() > buttons.Count() + 1; controls_.pop_back()) {
        // It may be the one whose handler has brought the editor here.
        controls_.back()->hide();
        controls_.back()->deleteLater();
    }
    while (Count() <= buttons.Count())
        controls_.push_back(factory_(Count()));

    TGridEditButton builtIn;
    builtIn.SetStyle(style == iesEllipsis ? ebsEllipsis : style == iesUpDown ? ebsUpDown : ebsDropDown);
    builtIn.SetVisible(style != iesSimple);
    for (int index = 0; index < Count(); ++index) {
        const TGridEditButton& button = index == BuiltIn ? builtIn : buttons[index - 1];
        TEditButtonControl& control = Control(index);
        control.SetStyle(button.Style());
        control.SetGlyphs(button.Glyphs());
        control.SetFlat(flat);
        control.SetActive(active_);
        control.SetParentColor(background);
        control.setToolTip(button.Hint());
        control.resize(button.Width() > 0 ? button.Width() : StandardButtonWidth(flat), control.height());
        control.setVisible(button.Visible());
    }
    Place();
}

void TEditButtonBar::Place() {
    const QRect editor = parentWidget()->rect();
    const int natural = TEditButtonControl::NaturalSize.height();
    const int height = 2 * editor.height() > 3 * natural ? natural : editor.height();
    int width = 0;
    for (int index = 0; index < Count(); ++index)
        width += Control(index).isHidden() ? 0 : Control(index).width() + SeparatorWidth(index);
    setGeometry(QStyle::visualRect(layoutDirection(), editor, QRect(editor.width() - width, 0, width, height)));

    for (int index = 0; index < Count(); ++index) {
        TEditButtonControl& control = Control(index);
        if (control.isHidden())
            continue;
        width -= control.width();
        control.setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(width, 0, control.width(), height)));
        width -= SeparatorWidth(index);
    }
}

void TEditButtonBar::SetActive(bool active) {
    active_ = active;
    for (TEditButtonControl* control : controls_)
        control->SetActive(active);
}

void TEditButtonBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), clBtnFace.ToQColor());
}

}  // namespace grid
