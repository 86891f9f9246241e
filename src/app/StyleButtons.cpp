#include "app/StyleButtons.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPainter>

#include "platform/ui/Application.h"

namespace {

constexpr QSize FaceSize(28, 16);
constexpr int SwatchInset = 5;

}  // namespace

TColorButton::TColorButton(const QString& subject) {
    setAccessibleName(subject);
    setIconSize(FaceSize);
    connect(this, &QToolButton::clicked, this, GuardedSlot(this, &TColorButton::Choose));
}

void TColorButton::SetColor(TColor color) {
    color_ = color;
    update();
}

void TColorButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(SwatchInset, SwatchInset, -SwatchInset, -SwatchInset);
    painter.fillRect(swatch, isEnabled() ? palette().shadow() : palette().mid());
    painter.fillRect(swatch.adjusted(1, 1, -1, -1), isEnabled() ? color_.ToQColor() : palette().window().color());
}

void TColorButton::Choose() {
    const QColor chosen = QColorDialog::getColor(color_.ToQColor(), this, accessibleName());
    if (chosen.isValid())
        SetColor(TColor(chosen));
}

TFontButton::TFontButton(const QString& subject) {
    setAccessibleName(subject);
    setIconSize(FaceSize);
    setIcon(QIcon(":/icons/font.svg"));
    connect(this, &QToolButton::clicked, this, GuardedSlot(this, &TFontButton::Choose));
}

void TFontButton::Choose() {
    // The dialog lists installed families and styles only, and sizes in points.
    QFont preset = Font.ToQFont();
    const QFontInfo installed(preset);
    preset.setFamily(installed.family());
    preset.setStyleName(installed.styleName());
    preset.setPointSize(qMax(qAbs(Font.Size()), 1));
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, preset, this, accessibleName());
    if (accepted)
        Font.SetQFont(chosen);
}
