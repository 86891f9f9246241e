// A typeface with its colour, as the settings file keeps it. A control owns its fonts by value and hands out pointers.
#pragma once

#include <QFont>
#include <QObject>

#include "platform/ui/Color.h"

inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int RUSSIAN_CHARSET = 204;

class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)

public:
    enum TFontPitch { fpDefault, fpVariable, fpFixed };
    Q_ENUM(TFontPitch)
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    TFont() = default;
    TFont(const QString& name, int height, TFontStyles style = {}, TColor color = clWindowText,
          int charset = DEFAULT_CHARSET);
    // Only the values are copied: each font keeps its own listeners.
    TFont(const TFont& other) : QObject(), values_(other.values_) {}
    TFont& operator=(const TFont& other);
    bool operator==(const TFont& other) const { return values_ == other.values_; }

    // Kept for the settings file; text is Unicode whatever it says.
    int Charset() const { return values_.charset; }
    void SetCharset(int charset) { Change(values_.charset, charset); }
    TColor Color() const { return values_.color; }
    void SetColor(TColor color) { Change(values_.color, color); }
    // In pixels: of the letters when negative, of the whole line when positive.
    int Height() const { return values_.height; }
    void SetHeight(int height);
    QString Name() const { return values_.name; }
    void SetName(const QString& name) { Change(values_.name, name); }
    TFontPitch Pitch() const { return values_.pitch; }
    void SetPitch(TFontPitch pitch) { Change(values_.pitch, pitch); }
    // The height again, in points.
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const { return values_.style; }
    void SetStyle(TFontStyles style) { Change(values_.style, style); }

    QFont ToQFont() const;
    // Takes the name, the size and the style.
    void SetQFont(const QFont& font);

signals:
    void OnChange();

private:
    struct TValues {
        QString name = QStringLiteral("MS Sans Serif");
        int height = -11;
        TFontStyles style;
        TColor color = clWindowText;
        int charset = DEFAULT_CHARSET;
        TFontPitch pitch = fpDefault;

        bool operator==(const TValues&) const = default;
    };

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        emit OnChange();
    }

    TValues values_;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)

using TFontStyles = TFont::TFontStyles;
inline constexpr auto fsBold = TFont::fsBold;
inline constexpr auto fsItalic = TFont::fsItalic;
inline constexpr auto fsUnderline = TFont::fsUnderline;
inline constexpr auto fsStrikeOut = TFont::fsStrikeOut;
