// A combo box with the names of a reference table, in the table's order or sorted. It answers for the name that it
// shows, and never moves the table.
#pragma once

#include <optional>

#include <QComboBox>

class TDataSet;

class TNameComboBox : public QComboBox {
    Q_OBJECT

public:
    enum class TOrder { Table, Sorted };

    explicit TNameComboBox(TOrder order);

    // Replaces the items; each has its row's ID as its data. A text that the user can edit is kept.
    void Fill(TDataSet& table);
    // Of the table's first row.
    QString FirstName() const { return firstName_; }
    // Nothing for a text that is no row's name.
    std::optional<int> ShownID() const;

private:
    TOrder order_;
    QString firstName_;
};
