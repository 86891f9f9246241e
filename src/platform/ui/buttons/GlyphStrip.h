// A button's glyph: one picture that holds an image for each state side by side. The images that it lacks are derived
// from the first. They are made on first use and shared by all buttons that show the same picture.
#pragma once

#include <QPixmap>

// In the order of the images in the picture.
enum class TGlyphState { Up, Disabled, Down, Exclusive, Inactive };

class TGlyphStrip {
public:
    explicit TGlyphStrip(int maxGlyphs) : maxGlyphs_(maxGlyphs) {}

    // In a picture without an alpha channel, the colour of the bottom-left pixel is transparent. A row of squares
    // sets the number of glyphs; a row that is too long counts as one glyph.
    const QPixmap& Glyph() const { return picture_; }
    void SetGlyph(const QPixmap& picture);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);

    // Of one image, in device-independent pixels; 0 x 0 without a picture.
    QSize Size() const;
    // Null without a picture. A derived disabled image is embossed, a derived inactive one grey.
    QPixmap Image(TGlyphState state) const;

private:
    QPixmap MakeImage(TGlyphState state) const;

    QPixmap picture_;
    int numGlyphs_ = 1;
    int maxGlyphs_;
};
