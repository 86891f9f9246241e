// Drawing routines of the kit's controls, and small helpers for windows and messages. Texts are drawn in the painter's
// font and pen.
#pragma once

#include <cstddef>
#include <memory>

#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

#include "platform/core/Alignment.h"
#include "platform/ui/Color.h"

class TImageList;

namespace kit {

enum TVertAlignment { vaTopJustify, vaCenter, vaBottomJustify };

// Paints what lies under the control: its parent's background and the siblings beneath it. The painter's origin is the
// control's top left corner. Within a paint event, hand it a painter on an off-screen picture.
void CopyParentImage(const QWidget& control, QPainter& painter);

// Source rectangles are in device-independent pixels, as the targets are.
void StretchBltTransparent(QPainter& painter, const QRect& target, const QPixmap& bitmap, const QRect& source,
                           TColor transparent);
void DrawTransparentBitmapRect(QPainter& painter, QPoint topLeft, const QPixmap& bitmap, const QRect& source,
                               TColor transparent);
void DrawTransparentBitmap(QPainter& painter, QPoint topLeft, const QPixmap& bitmap, TColor transparent);

// The embossed look of a disabled glyph on a background, which may be clNone.
QPixmap CreateDisabledBitmapEx(const QPixmap& glyph, TColor background, TColor highlight, TColor shadow);
QPixmap CreateDisabledBitmap(const QPixmap& glyph);
void ImageListDrawDisabled(const TImageList& images, QPainter& painter, QPoint topLeft, int index,
                           TColor highlight = clBtnHighlight, TColor shadow = clBtnShadow);

inline int RectWidth(const QRect& rect) {
    return rect.width();
}

inline int RectHeight(const QRect& rect) {
    return rect.height();
}

// The colour's present RGB value, marked as relative to the palette.
TColor PaletteColor(TColor color);

// Cuts the end off and appends "..." until the text fits; its first character always stays.
QString MinimizeText(const QString& text, const QFontMetrics& metrics, int maxWidth);

// Fills the rectangle with the painter's brush and draws the text in it, clipped. The offset is from the top left
// corner; right-aligned and centred text use only its vertical part.
void WriteText(QPainter& painter, const QRect& rect, QPoint offset, const QString& text, TAlignment alignment,
               bool wordWrap = false);
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, TAlignment alignment,
                  TVertAlignment vertAlignment);
void DrawCellTextEx(QPainter& painter, const QRect& cell, const QString& text, TAlignment alignment,
                    TVertAlignment vertAlignment, bool wordWrap);

// Drops the first of the events of that type that have been posted to the receiver and wait; the others keep their
// order. A request to quit is never dropped.
void KillMessage(QObject& receiver, QEvent::Type type);
// Brings an enabled window to the front; when asked, a visible one is also taken out of its minimised state and
// focused.
void ActivateWindow(QWidget& window, bool restoreAndFocus = false);
bool IsForegroundTask();
QMessageBox::StandardButton MsgBox(const QString& caption, const QString& text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   QMessageBox::Icon icon = QMessageBox::NoIcon);
void MessageBeep();

using TMemo = std::unique_ptr<std::byte[]>;
// Filled with zeros; none for a size below 1.
TMemo AllocMemo(qsizetype size);
void FreeMemo(TMemo& memo);

}  // namespace kit
