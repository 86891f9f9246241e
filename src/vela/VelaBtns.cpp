#include "vela/VelaBtns.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Pictures.h"
#include "vela/ButtonPainter.h"
#include "vela/VeDrawing.h"
#include "vela/VeHelp.h"
#include "vela/VeUtils.h"

namespace vela {

namespace {

// Two images: up and disabled.
constexpr QSize KindGlyphSize(32, 16);

// In the order of TBitBtnKind.
constexpr struct {
    const char* caption;
    const char* glyph;
    TModalResult result;
    bool isDefault = false;
    bool cancel = false;
} Kinds[] = {
    {"", "", mrNone},
    {"OK", "ok", mrOk, true},
    {"Cancel", "cancel", mrCancel, false, true},
    {"&Help", "help", mrNone},
    {"&Yes", "ok", mrYes, true},
    {"&No", "no", mrNo, false, true},
    {"&Close", "close", mrNone},
    {"A&bort", "abort", mrAbort},
    {"&Repeat", "retry", mrRetry},
    {"S&kip", "ignore", mrIgnore},
    {"&All", "all", mrAll},
};

}  // namespace

TvelaBitBtn::TvelaBitBtn(QWidget* parent) : TvelaCustomButton(parent), backColor_(ControlColor(parent)) {}

TBitBtnKind TvelaBitBtn::Kind() const {
    const auto& standard = Kinds[kind_];
    const bool matches =
        ModalResult() == standard.result && Default() == standard.isDefault && Cancel() == standard.cancel;
    return matches ? kind_ : bkCustom;
}

void TvelaBitBtn::SetKind(TBitBtnKind kind) {
    if (kind != bkCustom && kind != Kind()) {
        const auto& standard = Kinds[kind];
        SetDefault(standard.isDefault);
        SetCancel(standard.cancel);
        SetModalResult(standard.result);
        if (Caption().isEmpty() || !IsLoading(*this))
            SetCaption(standard.caption);
        SetGlyph(SvgPixmap(QString(":/vela/kinds/%1.svg").arg(standard.glyph), KindGlyphSize));
        SetNumGlyphs(2);
    }
    kind_ = kind;
}

void TvelaBitBtn::SetGlyph(const QPixmap& glyph) {
    glyph_.SetGlyph(glyph);
    kind_ = bkCustom;
    updateGeometry();
    update();
}

void TvelaBitBtn::SetNumGlyphs(int count) {
    glyph_.SetNumGlyphs(count);
    updateGeometry();
    update();
}

void TvelaBitBtn::SetBackColor(TColor color) {
    Change(backColor_, color);
    if (!IsLoading(*this))
        parentColor_ = false;
}

void TvelaBitBtn::SetParentColor(bool follow) {
    parentColor_ = follow;
    if (follow)
        Change(backColor_, ControlColor(parentWidget()));
}

void TvelaBitBtn::SetDropDownMenu(TPopupMenu* menu) {
    if (dropDownMenu_)
        dropDownMenu_->disconnect(this);
    Change(dropDownMenu_, QPointer(menu));
    const auto menuClosed = [this] {
        if (menuOpen_)
            SetMenuOpen(false);
    };
    menuClosed();
    if (menu) {
        connect(menu, &QMenu::aboutToHide, this, menuClosed);
        connect(menu, &QObject::destroyed, this, menuClosed);
    }
}

void TvelaBitBtn::SetMenuOpen(bool open) {
    menuOpen_ = open;
    down_ = open && !down_;
    update();
}

void TvelaBitBtn::Perform() {
    if (TForm* form = GetParentForm(this); form && Kind() == bkClose)
        form->Close();
    else if (Kind() != bkHelp || !ShowHelp(*this))
        TvelaCustomButton::Perform();
}

QPixmap TvelaBitBtn::ListImage() const {
    const bool hasDisabledImage = NumGlyphs() >= 2 && Images()->Holds(ImageIndex());
    const QPixmap image = Images()->Image(ImageIndex() + (!isEnabled() && hasDisabledImage), devicePixelRatioF());
    return isEnabled() || hasDisabledImage ? image : Embossed(image);
}

TButtonLook TvelaBitBtn::Look() const {
    TButtonLook look = TvelaCustomButton::Look();
    // The open menu has the mouse, but the button still looks held.
    look.isDown |= menuOpen_;
    look.mouseOver |= menuOpen_;
    look.pressed = look.isDown || down_;
    look.flat = flat_;
    look.backColor = backColor_;
    look.layout = layout_;
    look.margin = margin_;
    look.spacing = spacing_;
    look.dropDownMark = markDropDown_ && dropDownMenu_;
    if (Images()) {
        look.glyph = ListImage();
        look.glyphSize = Images()->Holds(ImageIndex()) ? Images()->Size() : QSize(0, 0);
    } else {
        look.glyph = glyph_.Image(!look.enabled ? TGlyphState::Disabled
                                  : look.isDown ? TGlyphState::Down
                                                : TGlyphState::Up);
        look.glyphSize = glyph_.Size();
    }
    return look;
}

void TvelaBitBtn::Paint(QPainter& painter, const TButtonLook& look) {
    if (btnType_ == btRectangle) {
        const QRect area = DrawRectangularFace(painter, look);
        if (CallPaintEvent(OnPaint, painter, look))
            return;
        DrawContents(painter, area, look);
        CallPaintEvent(OnAfterPaint, painter, look);
    } else {
        painter.fillRect(look.bounds, look.backColor.ToQColor());
        if (CallPaintEvent(OnPaint, painter, look))
            return;
        DrawEllipticButton(painter, look);
        CallPaintEvent(OnAfterPaint, painter, look);
        DrawEllipticFocus(painter, look);
    }
}

void TvelaBitBtn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        SetParentColor(parentColor_);
    TvelaCustomButton::changeEvent(event);
}

void TvelaBitBtn::mousePressEvent(QMouseEvent* event) {
    if (dropDownMenu_ && event->button() == Qt::LeftButton && hitButton(event->pos())) {
        SetMenuOpen(dropDownMenu_->AutoPopup() && dropDownMenu_->DropDown(*this, menuPosition_));
        // The menu takes the release, so this press does not end in a click.
        if (menuOpen_)
            return;
    }
    TvelaCustomButton::mousePressEvent(event);
}

bool TvelaBitBtn::hitButton(const QPoint& point) const {
    if (btnType_ == btRectangle)
        return TvelaCustomButton::hitButton(point);
    const double a = width() / 2.0;
    const double b = height() / 2.0;
    const double x = (point.x() - a) / a;
    const double y = (point.y() - b) / b;
    return x * x + y * y < 1;
}

}  // namespace vela
