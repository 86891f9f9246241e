// A row of buttons that move through a data set and insert, delete, edit and post its records. Each is enabled only
// while it makes sense. They never take the focus, so an edit keeps what is being typed.
#pragma once

#include <QWidget>

#include "platform/data/DataLink.h"

class QToolButton;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TDBNavigator : public QWidget, private TDataLink {
    Q_OBJECT

public:
    // Shows all the buttons, flat.
    explicit TDBNavigator(QWidget* parent = nullptr);

    using TDataLink::DataSource;
    using TDataLink::SetDataSource;

    void SetVisibleButtons(const QList<TNavigateBtn>& buttons);
    QToolButton* Button(TNavigateBtn button) const { return buttons_[button]; }

private:
    void BtnClick(TNavigateBtn button);
    void UpdateButtons();

    void ActiveChanged() override { UpdateButtons(); }
    void EditingChanged() override { UpdateButtons(); }
    void DataSetChanged() override { UpdateButtons(); }

    QList<QToolButton*> buttons_;
};
