// A database with a few names in its reference tables, and the means to work the dialogs over it.
#pragma once

#include <QComboBox>

#include "database/store/StoreFixture.h"
#include "grid/DataGrid.h"
#include "grid/editors/DataGridInplaceEdit.h"
#include "support/Dialogs.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

class TDialogsFixture : public TStoreFixture {
protected:
    TDialogsFixture() {
        dm->dbMorvandel.ExecuteScript(R"(
            DELETE FROM DEBUT WHERE ID > 0;
            INSERT INTO DEBUT VALUES (7, 'Косяк'), (8, 'вилочка'), (9, 'Ёлка');
            INSERT INTO CATEGORY VALUES (5, 'Блиц');
            INSERT INTO SOURCE VALUES (6, 'Ежегодник'))");
        for (TSqlTable* table : {&dm->tblDebut, &dm->tblCategory, &dm->tblSource})
            table->Refresh();
    }

    static QStringList Items(const QComboBox& box) {
        QStringList items;
        for (int item = 0; item < box.count(); ++item)
            items << box.itemText(item);
        return items;
    }

    // As from the open list.
    static void Choose(QComboBox& box, const QString& text) {
        box.setCurrentIndex(box.findText(text));
        ASSERT_EQ(box.currentText(), text);
        emit box.activated(box.currentIndex());
    }

    // Types over the cell of the current row, and stays in it.
    static void TypeInCell(grid::TDataGrid& grid, int dataCol, const QString& text) {
        grid.setFocus();
        grid.SetSelectedIndex(dataCol);
        user::Type(text);
    }

    // The text of the grid's cell editor with the selected part in brackets, while the editor's list is dropped.
    static QString TextWithList(const grid::TDataGrid& grid) {
        const auto* editor = static_cast<const grid::TDataGridInplaceEdit*>(grid.InplaceEditor());
        if (!editor || !editor->ActiveList() || !editor->ActiveList()->isVisible())
            return "no list";
        return editor->Text().insert(editor->SelStart() + editor->SelLength(), ']').insert(editor->SelStart(), '[');
    }

    void SetReadOnly(bool readOnly) { dm->dbMorvandel.ExecuteScript(QString("PRAGMA query_only = %1").arg(readOnly)); }

    TDialogs dialogs;
    TMessageBoxes boxes;
};
