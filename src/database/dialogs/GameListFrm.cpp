#include "database/dialogs/GameListFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"
#include "kit/controls/DBDateEdit.h"
#include "kit/settings/FormPlacement.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBLookupComboBox.h"

namespace {

template <class TControl>
TControl* Bound(TDataSource& source, const QString& field) {
    auto* control = new TControl;
    control->Bind(&source, field);
    return control;
}

}  // namespace

TGameListForm::TGameListForm(QWidget* owner, TdmBoard& dmBoard, const QString& settingsFile)
    : TForm(owner),
      dbnGame(new TDBNavigator),
      cbDebutName(new TNameComboBox(TNameComboBox::TOrder::Table)),
      cbCategoryName(new TNameComboBox(TNameComboBox::TOrder::Table)),
      cbSort(new QComboBox),
      dbgGameList(CreateGrid(dmBoard.dsGame,
                             {{"WHITE_PLAYER", 220}, {"BLACK_PLAYER", 220}, {"YEAR", 60}, {"DEBUT_NAME", 260}})),
      BitBtn3(new QPushButton("Текст...")),
      BitBtn4(new QPushButton("Ссылки...")),
      GameTextForm(new TGameTextForm(this, dmBoard)),
      SourceListForm(new TSourceListForm(this, dmBoard)),
      dmBoard_(dmBoard),
      tblDebut_(dmBoard.dbMorvandel, "DEBUT"),
      tblCategory_(dmBoard.dbMorvandel, "CATEGORY") {
    using namespace grid;
    setWindowTitle("Список партий");
    SetShowHint(true);
    dbgGameList->SetExtraOptions(dghFixed3D | dghHighlightFocus | dghClearSelection | dghFitRowHeightToText |
                                 dghAutoSortMarking | dghMultiSortMarking);
    dbgGameList->ColumnDefValues().Title().SetTitleButton(true);
    // A game comes into the store only by being saved, with its moves.
    dbgGameList->SetAllowedOperations(alopUpdate | alopDelete);
    dbnGame->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbPost});
    dbnGame->SetDataSource(&dmBoard.dsGame);
    cbSort->addItem("БЕЛЫЕ", "WHITE_PLAYER");
    cbSort->addItem("ЧЕРНЫЕ", "BLACK_PLAYER");
    cbSort->addItem("ТУРНИР", "TOURNAMENT");
    cbSort->setCurrentIndex(-1);
    CreateLayout();
    resize(QSize(880, 600).boundedTo(screen()->availableSize()));

    auto* fpGameList = new kit::TFormPlacement(this);
    fpGameList->setObjectName("fpGameList");
    fpGameList->SetIniFileName(settingsFile);

    for (TNameComboBox* box : {cbDebutName, cbCategoryName})
        connect(box, &QComboBox::activated, this,
                [this, box] { Reselect([&] { SetFilter(box->currentData().toString()); }); });
    connect(cbSort, &QComboBox::activated, this,
            [this] { Reselect([this] { dmBoard_.tblGame.SetIndexFieldNames(cbSort->currentData().toString()); }); });
    connect(BitBtn3, &QPushButton::clicked, GameTextForm, GuardedSlot(GameTextForm, &TForm::ShowModal));
    connect(BitBtn4, &QPushButton::clicked, SourceListForm, GuardedSlot(SourceListForm, &TForm::ShowModal));
    for (const auto signal : {&TDataSet::AfterScroll, &TDataSet::AfterPost})
        connect(&dmBoard.tblGame, signal, this, &TGameListForm::UpdateButtons);
    connect(this, &TForm::OnShow, this, [this] {
        ChosenGame.reset();
        dbgGameList->setFocus();
    });
    connect(this, &TForm::OnActivate, this, &TGameListForm::FormActivate);
    connect(this, &TForm::OnClose, this, &TGameListForm::FormClose);
    Loaded();
}

void TGameListForm::CreateLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateCaptionPanel("  Список", "db-game-list"));

    auto* body = new QVBoxLayout;
    layout->addLayout(body, 1);
    body->setContentsMargins(12, 10, 12, 12);
    body->setSpacing(10);
    body->addLayout(CreateToolBars());
    body->addWidget(dbgGameList, 1);
    pnlDetails_->setLayout(CreateDetails());
    body->addWidget(pnlDetails_);

    auto* buttons = new QHBoxLayout;
    body->addSpacing(4);
    body->addLayout(buttons);
    buttons->setSpacing(6);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    buttons->addWidget(CreateOkCancelButtons(), 1);
}

QLayout* TGameListForm::CreateToolBars() {
    const auto labelled = [](QToolBar& bar, const QString& text, QComboBox* box) {
        auto* label = new QLabel(text);
        label->setIndent(12);
        label->setContentsMargins(0, 0, 8, 0);
        label->setBuddy(box);
        bar.addWidget(label);
        bar.addWidget(box);
    };
    auto* ToolBar1 = new QToolBar;
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->addWidget(dbnGame);
    labelled(*ToolBar1, "    Дебют", cbDebutName);
    labelled(*ToolBar1, "Категории", cbCategoryName);
    // They take the room there is; the longest name is for the list they drop.
    for (TNameComboBox* box : {cbDebutName, cbCategoryName}) {
        box->setMinimumContentsLength(10);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    auto* ToolBar2 = new QToolBar;
    ToolBar2->setObjectName("ToolBar2");
    labelled(*ToolBar2, "Сортировка", cbSort);

    // Nothing is to go behind a tool bar's overflow button, where a dialog's tool bar offers no menu.
    for (QToolBar* bar : {ToolBar1, ToolBar2})
        bar->setMinimumWidth(bar->sizeHint().width());

    toolBars_ = new QBoxLayout(QBoxLayout::LeftToRight);
    toolBars_->setSpacing(8);
    toolBars_->addWidget(ToolBar1, 1);
    toolBars_->addWidget(ToolBar2);
    return toolBars_;
}

void TGameListForm::ArrangeToolBars() {
    // The body's margins, and room for the window's frame.
    int oneRow = 2 * 12 + 2 * 8 + (toolBars_->count() - 1) * toolBars_->spacing();
    for (int i = 0; i < toolBars_->count(); ++i)
        oneRow += toolBars_->itemAt(i)->widget()->minimumWidth();
    const bool fits = oneRow <= screen()->availableGeometry().width();
    toolBars_->setDirection(fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout()->activate();
}

void TGameListForm::showEvent(QShowEvent* event) {
    // Before the dialog is fitted to its screen, which follows the showing.
    ArrangeToolBars();
    TForm::showEvent(event);
}

QLayout* TGameListForm::CreateDetails() {
    TDataSource& game = dmBoard_.dsGame;
    auto* date = Bound<kit::TDBDateEdit>(game, "DATE_TIME");
    date->SetYearDigits(kit::dyFour);
    auto* details = new QGridLayout;
    details->setContentsMargins({});
    details->setHorizontalSpacing(8);
    AddLabelled(*details, 0, 0, "Турнир", Bound<TDBEdit>(game, "TOURNAMENT"));
    AddLabelled(*details, 0, 2, "Тур", Bound<TDBEdit>(game, "TOUR"));
    AddLabelled(*details, 0, 4, "Результат", Bound<TDBLookupComboBox>(game, "RESULT_NAME"));
    AddLabelled(*details, 1, 0, "Место проведения", Bound<TDBEdit>(game, "PLACE"));
    AddLabelled(*details, 1, 2, "Дата", date);
    AddLabelled(*details, 1, 4, "Категория", Bound<TDBLookupComboBox>(game, "CATEGORY_NAME"));
    details->itemAtPosition(0, 3)->widget()->setFixedWidth(date->sizeHint().width());
    details->setColumnStretch(1, 3);
    details->setColumnStretch(5, 2);
    return details;
}

void TGameListForm::GoToGame(qint64 id) {
    if (dmBoard_.tblGame.Locate("ID", id))
        return;
    SetFilter({});
    if (!dmBoard_.tblGame.Locate("ID", id))
        throw ERecordDeleted();
}

// The reference tables and the games may have changed since the last time.
void TGameListForm::FormActivate() {
    FillFilter(*cbDebutName, tblDebut_, "Все дебюты", "DEBUT_ID");
    FillFilter(*cbCategoryName, tblCategory_, "Все категории", "CATEGORY_ID");
    const QString filter = dmBoard_.tblGame.Filter();
    if (cbDebutName->findData(filter) < 0 && cbCategoryName->findData(filter) < 0)
        SetFilter({});
    ShowSelection();
}

void TGameListForm::FormClose() {
    EndEdit(*this, dmBoard_.tblGame);
    if (ModalResult() == mrOk && !dmBoard_.tblGame.IsEmpty())
        ChosenGame = dmBoard_.BuildGameText();
}

// An item's data is its filter.
void TGameListForm::FillFilter(TNameComboBox& box, TSqlTable& table, const QString& all, const QString& field) {
    table.Open();
    box.Fill(table);
    table.Close();
    for (int item = 0; item < box.count(); ++item)
        box.setItemData(item, field + '=' + box.itemData(item).toString());
    box.insertItem(0, all, QString());
}

void TGameListForm::SetFilter(const QString& filter) {
    TDataSet& games = dmBoard_.tblGame;
    if (filter.isEmpty())
        games.SetFiltered(false);
    games.SetFilter(filter);
    games.SetFiltered(!filter.isEmpty());
}

// The change is refused when the game that is being edited cannot be posted.
void TGameListForm::Reselect(const std::function<void()>& change) {
    Guarded([&] {
        dmBoard_.tblGame.CheckBrowseMode();
        change();
    });
    ShowSelection();
}

// There is one filter at a time, so the other box falls back to "all".
void TGameListForm::ShowSelection() {
    const TSqlTable& games = dmBoard_.tblGame;
    for (TNameComboBox* box : {cbDebutName, cbCategoryName})
        box->setCurrentIndex(qMax(0, box->findData(games.Filter())));
    cbSort->setCurrentIndex(cbSort->findData(games.IndexFieldNames()));
    UpdateButtons();
}

// In an empty list, any typing would add a game without moves.
void TGameListForm::UpdateButtons() {
    const bool hasGame = !dmBoard_.tblGame.IsEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{pnlDetails_, BitBtn3, BitBtn4})
        control->setEnabled(hasGame);
    dbgGameList->SetReadOnly(!hasGame);
}
