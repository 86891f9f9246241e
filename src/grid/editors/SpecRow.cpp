#include "grid/editors/SpecRow.h"

namespace grid {
namespace {

bool IsControl(QChar character) {
    return character.unicode() < u' ';
}

// `at` stands on the opening quote, and afterwards behind the closing one.
QString TakeQuoted(const QString& text, qsizetype& at) {
    QString cell;
    for (++at; at < text.size(); ++at) {
        if (text[at] == u'"' && (++at == text.size() || text[at] != u'"'))
            break;
        cell += text[at];
    }
    return cell;
}

QString TakePlain(const QString& text, qsizetype& at) {
    const qsizetype start = at;
    while (at < text.size() && !IsControl(text[at]) && text[at] != u';')
        ++at;
    return text.mid(start, at - start);
}

}  // namespace

QStringList ParseCellsText(const QString& text) {
    qsizetype at = 0;
    const auto skipControls = [&] {
        while (at < text.size() && IsControl(text[at]))
            ++at;
    };
    QStringList cells;
    for (skipControls(); at < text.size(); skipControls()) {
        cells += text[at] == u'"' ? TakeQuoted(text, at) : TakePlain(text, at);
        skipControls();
        if (at < text.size() && text[at] == u';')
            ++at;
    }
    return cells;
}

TSpecRow::TSpecRow(std::function<TColor()> ownerColor, std::function<TFont()> ownerFont)
    : ownerColor_(std::move(ownerColor)), ownerFont_(std::move(ownerFont)) {
    connect(&font_, &TFont::OnChange, this, &TSpecRow::FontChanged);
}

void TSpecRow::Assign(const TSpecRow& source) {
    {
        const QSignalBlocker quiet(this);
        SetCellsText(source.cellsText_);
        SetColor(source.Color());
        if (source.fontAssigned_)
            SetFont(source.font_);
        value_ = source.value_;
        visible_ = source.visible_;
        showIfNotInKeyList_ = source.showIfNotInKeyList_;
    }
    emit OnChanged();
}

void TSpecRow::SetCellsText(const QString& text) {
    cells_ = ParseCellsText(text);
    Change(cellsText_, text);
}

TColor TSpecRow::Color() const {
    return color_ ? *color_ : ownerColor_ ? ownerColor_() : clWindow;
}

TFont* TSpecRow::Font() const {
    if (!fontAssigned_ && ownerFont_) {
        const QSignalBlocker quiet(font_);
        font_ = ownerFont_();
    }
    return &font_;
}

void TSpecRow::SetFont(const TFont& font) {
    TFont& own = *Font();
    fontAssigned_ = true;
    own = font;
}

void TSpecRow::FontChanged() {
    fontAssigned_ = true;
    emit OnChanged();
}

}  // namespace grid
