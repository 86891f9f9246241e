#include "database/dialogs/NameComboBox.h"

#include <algorithm>
#include <vector>

#include <QCollator>

#include "platform/data/DataLink.h"

namespace {

struct TName {
    QString Text;
    int ID;
};

std::vector<TName> ReadNames(TDataSet& table) {
    TDataSource source(&table);
    TDataLink rows;
    rows.SetBufferCount(table.RecordCount());
    rows.SetDataSource(&source);
    std::vector<TName> names;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        const auto view = rows.ViewRow(row);
        names.push_back({table.FieldByName("NAME")->AsString(), table.FieldByName("ID")->AsInteger()});
    }
    return names;
}

}  // namespace

TNameComboBox::TNameComboBox(TOrder order) : order_(order) {
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(16);
    // One long name must not widen the dialog.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
}

void TNameComboBox::Fill(TDataSet& table) {
    std::vector<TName> names = ReadNames(table);
    firstName_ = names.empty() ? QString() : names.front().Text;
    if (order_ == TOrder::Sorted)
        std::ranges::stable_sort(names, QCollator(), &TName::Text);

    const QString text = currentText();
    const QVariant id = currentData();
    clear();
    for (const TName& name : names)
        addItem(name.Text, name.ID);
    setCurrentIndex(findData(id));
    if (isEditable())
        setEditText(text);
}

std::optional<int> TNameComboBox::ShownID() const {
    // Blanks around a name do not make it another; the lists keep them only in rows from earlier versions.
    const auto isShown = [shown = currentText().trimmed(), this](int index) {
        return itemText(index).trimmed() == shown;
    };
    // Two rows may have one name, and then the one that was picked counts.
    int index = currentIndex() >= 0 && isShown(currentIndex()) ? currentIndex() : -1;
    for (int item = 0; index < 0 && isEditable() && item < count(); ++item)
        index = isShown(item) ? item : -1;
    return index < 0 ? std::nullopt : std::optional(itemData(index).toInt());
}
