// The special first row of a lookup list, which stands for a value that the lookup data set does not hold, such as
// "nothing chosen".
#pragma once

#include <functional>
#include <optional>

#include <QKeySequence>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "platform/ui/Font.h"

namespace grid {

// Splits at ";" and at control characters; a cell in double quotes may hold both, and doubled quotes.
QStringList ParseCellsText(const QString& text);

class TSpecRow : public QObject {
    Q_OBJECT

public:
    // The two functions give the owner's colour and font, which the row follows until it is given its own.
    explicit TSpecRow(std::function<TColor()> ownerColor = {}, std::function<TFont()> ownerFont = {});

    // Takes everything but the shortcut, and the font only when the source has its own. Notifies once.
    void Assign(const TSpecRow& source);

    QString CellsText() const { return cellsText_; }
    void SetCellsText(const QString& text);
    // Empty for a cell that the text does not reach.
    QString CellText(int index) const { return cells_.value(index); }

    TColor Color() const;
    void SetColor(TColor color) { Change(color_, std::optional(color)); }
    bool ColorAssigned() const { return color_.has_value(); }
    // Changing the font through the pointer makes it the row's own.
    TFont* Font() const;
    void SetFont(const TFont& font);
    bool FontAssigned() const { return fontAssigned_; }

    QKeySequence ShortCut() const { return shortCut_; }
    void SetShortCut(const QKeySequence& shortCut) { Change(shortCut_, shortCut); }
    // Whether the row also stands for every key that the list lacks.
    bool ShowIfNotInKeyList() const { return showIfNotInKeyList_; }
    void SetShowIfNotInKeyList(bool show) { Change(showIfNotInKeyList_, show); }
    QVariant Value() const { return value_; }
    void SetValue(const QVariant& value) { Change(value_, value); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Change(visible_, visible); }

    // The row is its list's current choice; the list sets this.
    bool Selected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }

signals:
    void OnChanged();

private:
    template <class T>
    void Change(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        emit OnChanged();
    }
    void FontChanged();

    std::function<TColor()> ownerColor_;
    std::function<TFont()> ownerFont_;
    QString cellsText_;
    QStringList cells_;
    std::optional<TColor> color_;
    mutable TFont font_;
    bool fontAssigned_ = false;
    QKeySequence shortCut_{Qt::ALT | Qt::Key_Delete};
    bool showIfNotInKeyList_ = true;
    QVariant value_;
    bool visible_ = false;
    bool selected_ = false;
};

}  // namespace grid
