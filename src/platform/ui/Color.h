// A colour that is either fixed or follows the desktop's palette, with the integer that stands for it in files.
#pragma once

#include <QColor>
#include <QMetaType>

class TColor {
public:
    constexpr TColor() = default;
    // From the stored integer: red in the low byte and blue in the third, or the number of a system colour.
    constexpr explicit TColor(qint32 stored) : stored_(stored) {}
    explicit TColor(const QColor& color) : stored_(color.red() | color.green() << 8 | color.blue() << 16) {}

    static constexpr TColor System(int number) { return TColor(qint32(0x8000'0000u | quint32(number))); }

    constexpr qint32 ToInteger() const { return stored_; }
    constexpr bool IsSystem() const { return stored_ < 0; }

    // The colour to paint with now; clNone and clDefault are transparent.
    QColor ToQColor() const;

    constexpr bool operator==(const TColor&) const = default;

private:
    qint32 stored_ = 0;
};
Q_DECLARE_METATYPE(TColor)

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clMaroon{0x000080};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clTeal{0x808000};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clMedGray{0xA4A0A0};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clWhite{0xFFFFFF};

inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clDefault{0x20000000};

inline constexpr TColor clWindow = TColor::System(5);
inline constexpr TColor clWindowFrame = TColor::System(6);
inline constexpr TColor clWindowText = TColor::System(8);
inline constexpr TColor clHighlight = TColor::System(13);
inline constexpr TColor clHighlightText = TColor::System(14);
inline constexpr TColor clBtnFace = TColor::System(15);
inline constexpr TColor clBtnShadow = TColor::System(16);
inline constexpr TColor clGrayText = TColor::System(17);
inline constexpr TColor clBtnText = TColor::System(18);
inline constexpr TColor clBtnHighlight = TColor::System(20);
inline constexpr TColor cl3DDkShadow = TColor::System(21);
inline constexpr TColor cl3DLight = TColor::System(22);
inline constexpr TColor clInfoText = TColor::System(23);
inline constexpr TColor clInfoBk = TColor::System(24);
