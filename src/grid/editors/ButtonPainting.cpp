#include "grid/editors/ButtonPainting.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QStyle>

#include "platform/ui/Drawing.h"
#include "platform/ui/grid/GridPainting.h"

namespace grid {
namespace {

// A sign is a few filled rectangles, so that it is sharp at any scale.
using TSign = std::vector<QRect>;

QRect Deflated(const QRect& rect, int by) {
    return rect.adjusted(by, by, -by, -by);
}

QRect Squared(const QRect& rect) {
    const int half = (rect.width() - rect.height()) / 2;
    return half > 0 ? rect.adjusted(half, 0, -half, 0) : rect.adjusted(0, -half, 0, half);
}

QRect Centred(const QRect& area, int width, int height) {
    return {area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2, width, height};
}

void DrawFrame(QPainter& painter, QRect rect, TColor color) {
    Frame3D(painter, rect, color, color);
}

void FillSign(QPainter& painter, const TSign& sign, int offset, TColor color) {
    for (const QRect& stroke : sign)
        painter.fillRect(stroke.translated(offset, offset), color.ToQColor());
}

TSign Arrow(const QRect& area, bool down) {
    const int rows = std::clamp(std::min((area.width() - 1) / 2, area.height() - 1), 2, 4);
    const QRect box = Centred(area, 2 * rows - 1, rows);
    TSign sign;
    for (int row = 0; row < rows; ++row)
        sign.emplace_back(box.left() + row, down ? box.top() + row : box.bottom() - row, box.width() - 2 * row, 1);
    return sign;
}

TSign ThreeDots(const QRect& area) {
    const int dot = area.width() < 8 ? 1 : 2;
    const int gap = area.width() < 12 ? 1 : 2;
    const QRect middle = Centred(area, dot, dot);
    return {middle.translated(-dot - gap, 0), middle, middle.translated(dot + gap, 0)};
}

TSign PlusOrMinus(const QRect& area, bool plus, bool flat) {
    const int side = std::min(area.width(), area.height());
    int length = std::max(side * 4 / 7, 1);
    const int thickness = std::max(length / 3, 1);
    if (flat)
        --length;
    if (length % 2 != side % 2)
        ++length;
    // The bars cross in their very middle only when length and thickness are both odd or both even.
    if (plus && length % 2 != thickness % 2)
        length += side < 12 ? 1 : -1;
    const QRect bar = Centred(area, length, thickness);
    if (!plus)
        return {bar};
    const int arm = (length - thickness) / 2;
    return {bar, QRect(bar.left() + arm, bar.top() - arm, thickness, length)};
}

TSign Tick(const QRect& area) {
    const int size = std::max(std::min(area.width(), area.height()) - 2, 3);
    const QRect box = Centred(area, size, size);
    const int knee = size / 3;
    const int thickness = knee + 1;
    TSign sign;
    for (int x = 0; x < size; ++x)
        sign.emplace_back(box.left() + x, box.top() + size - thickness - std::abs(x - knee), 1, thickness);
    return sign;
}

TSign SignOf(const TButtonFace& face, const QRect& area) {
    switch (face.style) {
    case TDrawButtonStyle::DropDown:
        return Arrow(area, true);
    case TDrawButtonStyle::UpDown:
        return Arrow(area, face.downHalf);
    case TDrawButtonStyle::Ellipsis:
        return ThreeDots(area);
    case TDrawButtonStyle::Plus:
    case TDrawButtonStyle::Minus:
        return PlusOrMinus(area, face.style == TDrawButtonStyle::Plus, face.flat);
    case TDrawButtonStyle::CheckBox:
        break;
    }
    return {};
}

void DrawFace(QPainter& painter, const QRect& rect, const TButtonFace& face) {
    if (face.style == TDrawButtonStyle::CheckBox)
        DrawCheck(painter, rect, face.state, face.flat, face.enabled);
    else
        DrawEditButton(painter, rect, face);
}

void PaintFace(QPainter& painter, const QRect& rect, const TButtonFace& face) {
    if (!UseButtonsBitmapCache) {
        DrawFace(painter, rect, face);
        return;
    }
    const qreal scaleFactor = painter.device()->devicePixelRatioF();
    painter.drawPixmap(rect.topLeft(), ButtonsBitmapCache().GetButtonBitmap(rect.size(), scaleFactor, face));
}

void PaintUpDown(QPainter& painter, const QRect& area, const TButtonLook& look, TButtonFace face) {
    const bool parted = area.height() % 2 != 0 || (look.flat && !look.active);
    const int upper = (area.height() - parted) / 2;
    if (parted)
        painter.fillRect(area.left(), area.top() + upper, area.width(), 1, look.parentColor.ToQColor());
    face.pressed = look.down == TButtonPart::Upper;
    PaintFace(painter, QRect(area.topLeft(), QSize(area.width(), upper)), face);
    face.downHalf = true;
    face.pressed = look.down == TButtonPart::Lower;
    PaintFace(painter, area.adjusted(0, upper + parted, 0, 0), face);
}

}  // namespace

int ScrollBarWidth() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int ComputeFlatButtonWidth(int textHeight, int scrollBarWidth) {
    const int width = qRound(textHeight / 3.0 * 2);
    return std::min(width % 2 == 0 ? width - 1 : width, scrollBarWidth);
}

int FlatButtonWidth() {
    static const int width = ComputeFlatButtonWidth(
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height(), ScrollBarWidth());
    return width;
}

int StandardButtonWidth(bool flat) {
    return flat ? FlatButtonWidth() + 1 : ScrollBarWidth();
}

QRect DrawButtonBody(QPainter& painter, QRect rect, bool pressed) {
    painter.fillRect(rect, clBtnFace.ToQColor());
    Frame3D(painter, rect, pressed ? clBtnShadow : clBtnFace, pressed ? clBtnHighlight : cl3DDkShadow);
    Frame3D(painter, rect, pressed ? cl3DDkShadow : clBtnHighlight, pressed ? clBtnFace : clBtnShadow);
    return rect;
}

void DrawCheck(QPainter& painter, const QRect& rect, TCheckBoxState state, bool flat, bool enabled) {
    QRect box = Squared(rect);
    if (flat) {
        box = Deflated(box, 1);
        Frame3D(painter, box, clBtnShadow, clBtnShadow);
    } else {
        Frame3D(painter, box, clBtnShadow, clBtnHighlight);
        Frame3D(painter, box, cl3DDkShadow, clBtnFace);
    }
    if (box.isEmpty())
        return;
    const bool dimmed = !enabled || state == cbGrayed;
    painter.fillRect(box, (dimmed ? clBtnFace : clWindow).ToQColor());
    // A flat box is smaller, but its tick is not.
    if (state != cbUnchecked)
        FillSign(painter, Tick(Deflated(box, -flat)), 0, dimmed ? clBtnShadow : clWindowText);
}

void DrawEditButton(QPainter& painter, const QRect& rect, const TButtonFace& face) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    QRect area = rect;
    if (face.flat) {
        painter.fillRect(rect, clBtnFace.ToQColor());
        if (face.active)
            DrawCellEdge(painter, rect, face.pressed);
        // A flat button is narrow, so all signs but the arrows are measured as if it had no edge. An idle one has
        // already given its edge to the parent.
        const bool arrow = face.style == TDrawButtonStyle::DropDown || face.style == TDrawButtonStyle::UpDown;
        area = Deflated(rect, face.active + arrow - 1);
    } else {
        area = DrawButtonBody(painter, rect, face.pressed);
    }
    const TSign sign = SignOf(face, area);
    if (!face.enabled)
        FillSign(painter, sign, face.pressed + 1, clBtnHighlight);
    FillSign(painter, sign, face.pressed, face.enabled ? clBtnText : clBtnShadow);
    painter.restore();
}

QPixmap TButtonsBitmapCache::GetButtonBitmap(QSize size, qreal scaleFactor, const TButtonFace& face) {
    size = size.expandedTo({0, 0});
    for (const TEntry& entry : entries_) {
        if (entry.size == size && entry.scaleFactor == scaleFactor && entry.face == face)
            return entry.bitmap;
    }
    QPixmap bitmap(size * scaleFactor);
    if (!bitmap.isNull()) {
        bitmap.setDevicePixelRatio(scaleFactor);
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        DrawFace(painter, QRect(QPoint(), size), face);
    }
    entries_.push_back({size, scaleFactor, face, bitmap});
    return bitmap;
}

TButtonsBitmapCache& ButtonsBitmapCache() {
    static TButtonsBitmapCache cache = [] {
        // Pixmaps must not outlive the application object.
        qAddPostRoutine(ClearButtonsBitmapCache);
        return TButtonsBitmapCache();
    }();
    return cache;
}

void ClearButtonsBitmapCache() {
    ButtonsBitmapCache().Clear();
}

void PaintButtonControl(QPainter& painter, const QRect& rect, const TButtonLook& look) {
    TButtonFace face{.style = look.style, .active = look.active, .flat = look.flat, .enabled = look.enabled};
    if (look.style == TDrawButtonStyle::CheckBox) {
        const QRect box = Squared(rect);
        face.state = look.state;
        PaintFace(painter, Deflated(box, look.flat), face);
        if (look.flat)
            DrawFrame(painter, box, look.parentColor);
        return;
    }

    const bool framed = look.flat && !look.active;
    const QRect area = Deflated(rect, framed);
    if (look.style == TDrawButtonStyle::UpDown) {
        PaintUpDown(painter, area, look, face);
    } else {
        face.pressed = look.down != TButtonPart::None;
        PaintFace(painter, area, face);
    }
    if (framed)
        DrawFrame(painter, rect, look.parentColor);
}

}  // namespace grid
