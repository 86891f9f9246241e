#include "database/dialogs/SaveGameFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStackedWidget>

#include "database/dialogs/GameFileDialog.h"
#include "database/dialogs/ProgressScope.h"
#include "database/store/DMBoardFrm.h"
#include "platform/ui/Application.h"

namespace {

// The marks of the journal, as they are.
constexpr int KeepMarks = 0;

// An empty number is saved as 0, and shown so.
void ZeroWhenEmpty(QLineEdit& edit) {
    if (edit.text().trimmed().isEmpty())
        edit.setText("0");
}

}  // namespace

TSaveGameForm::TSaveGameForm(QWidget* owner, TdmBoard* dmBoard, TDataSet& journal)
    : TForm(owner),
      Main(new TMainPage(dmBoard != nullptr)),
      AddInfo(new TAddInfoPage),
      Analise(new TAnalisePage(dmBoard)),
      pbFillGame(CreateProgressBar()),
      dmBoard_(dmBoard),
      journal_(journal),
      pages_(new QStackedWidget) {
    setWindowTitle("Сохранить игру");
    SetShowHint(true);
    SetBorderStyle(bsDialog);
    for (QWidget* page : std::initializer_list<QWidget*>{Main, AddInfo, Analise})
        pages_->addWidget(page);

    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* bottom = new QHBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(pages_);
    layout->addWidget(line);
    layout->addLayout(bottom);
    bottom->addWidget(pbFillGame, 1);
    bottom->addWidget(CreateOkCancelButtons());

    const std::pair<QPushButton*, QWidget*> pageButtons[] = {{Main->bbAddInfo, AddInfo}, {Main->bbAnalise, Analise},
                                                             {AddInfo->BitBtn5, Main},   {AddInfo->BitBtn7, Analise},
                                                             {Analise->BitBtn6, Main},   {Analise->BitBtn8, AddInfo}};
    for (const auto& [button, page] : pageButtons)
        connect(button, &QPushButton::clicked, this, GuardedSlot([this, page = page] { ShowPage(page); }));
    connect(this, &TForm::OnShow, this, [this] { ShowPage(Main); });
    connect(this, &TForm::OnActivate, this, &TSaveGameForm::FormActivate);
    connect(this, &TForm::OnClose, this, &TSaveGameForm::FormClose);
    Loaded();
}

int TSaveGameForm::ResultID() const {
    return Main->rgResult->checkedId() + 1;
}

void TSaveGameForm::ShowPage(QWidget* page) {
    pages_->setCurrentWidget(page);
    page->setFocus();
}

void TSaveGameForm::FormActivate() {
    if (!dmBoard_)
        return;
    AddInfo->FillNames(*dmBoard_, DebutID);
    const TProgressScope progress(*dmBoard_, *pbFillGame);
    dmBoard_->CopyMovesToTmpMove(KeepMarks);
}

void TSaveGameForm::FormClose() {
    if (ModalResult() == mrOk)
        Save();
    DebutID = AddInfo->cbDebutName->ShownID().value_or(0);
    if (dmBoard_)
        dmBoard_->EmptyTmpMove();
}

// Everything is checked and asked before anything is written.
void TSaveGameForm::Save() {
    const TGameFileHeader header = ReadFileHeader();
    std::optional<TGameDetails> details;
    if (Main->chbSaveDB->isChecked() || Main->chbSaveDebut->isChecked())
        details = ReadDetails();
    QString fileName;
    if (Main->chbSaveToFile->isChecked()) {
        CheckGameFileHeader(header);
        fileName = AskGameFileToAppendTo(this, lastFile_);
    }

    if (details)
        SaveToDatabase(*details, fileName, header);
    else if (!fileName.isEmpty())
        EventNo = AppendGameToFile(fileName, header, journal_);
    if (!fileName.isEmpty())
        lastFile_ = fileName;
}

// The file is written inside the transaction: should it fail, the next try starts afresh, with whatever is typed then.
void TSaveGameForm::SaveToDatabase(const TGameDetails& details, const QString& fileName,
                                   const TGameFileHeader& header) {
    const TProgressScope progress(*dmBoard_, *pbFillGame);
    // The working copy is completed first, so that a rollback leaves the user's marks in it.
    dmBoard_->CopyMovesToTmpMove(KeepMarks);
    dmBoard_->tblTmpMove.CheckBrowseMode();

    TSqlTransaction transaction(dmBoard_->dbMorvandel);
    dmBoard_->SaveGame(Main->chbSaveDB->isChecked(), Main->chbSaveDebut->isChecked(), details, FinalPosition);
    if (fileName.isEmpty())
        return transaction.Commit();
    EventNo = AppendGameToFile(fileName, header, journal_);
    // The file cannot be rolled back, and must not get the game again.
    auto fileIsDone = qScopeGuard([this] { Main->chbSaveToFile->setChecked(false); });
    transaction.Commit();
    fileIsDone.dismiss();
}

// A game file takes the tour as it is typed; only the store and the book need a number.
TGameFileHeader TSaveGameForm::ReadFileHeader() {
    ZeroWhenEmpty(*Main->edTour);
    auto dateIsWrong = qScopeGuard([this] { PointAt(*Main->deDateTime); });
    Main->deDateTime->CheckValidDate();
    dateIsWrong.dismiss();
    return {.Tournament = Main->edTournament->text(),
            .Place = Main->edPlace->text(),
            .Date = Main->deDateTime->GetDate(),
            .Tour = Main->edTour->text(),
            .White = Main->edWhitePlayer->text(),
            .Black = Main->edBlackPlayer->text(),
            .StartPosition = StartPosition,
            .ResultText = ResultText()};
}

TGameDetails TSaveGameForm::ReadDetails() {
    const int page = NumberIn(*AddInfo->edPage, "Страница");
    const int diagram = NumberIn(*AddInfo->edDiagram, "Диаграмма");
    return {.WhitePlayer = Main->edWhitePlayer->text(),
            .BlackPlayer = Main->edBlackPlayer->text(),
            .Tournament = Main->edTournament->text(),
            .Place = Main->edPlace->text(),
            .CategoryID = IDIn(*AddInfo->cbCategoryName, "Категория", AddInfo->cbCategoryName->count() == 0),
            .DebutID = IDIn(*AddInfo->cbDebutName, "Дебют", true),
            .ResultID = ResultID(),
            .Tour = NumberIn(*Main->edTour, "Тур"),
            .DateTime = Main->deDateTime->GetDate(),
            .Comment = AddInfo->Comment->toPlainText(),
            .SourceID = IDIn(*AddInfo->cbSourceName, "Источник", page == 0 && diagram == 0),
            .Page = page,
            .Diagram = diagram};
}

int TSaveGameForm::NumberIn(QLineEdit& edit, const QString& label) {
    ZeroWhenEmpty(edit);
    bool isNumber = false;
    const int number = edit.text().toInt(&isNumber);
    if (isNumber)
        return number;
    PointAt(edit);
    edit.selectAll();
    throw EConvertError(QString("В поле \"%1\" нужно целое число, а введено \"%2\"").arg(label, edit.text()));
}

int TSaveGameForm::IDIn(TNameComboBox& box, const QString& label, bool mayBeEmpty) {
    const bool empty = box.currentText().trimmed().isEmpty();
    if (empty && mayBeEmpty)
        return 0;
    if (const std::optional<int> id = box.ShownID())
        return *id;
    PointAt(box);
    throw EConvertError(empty ? QString("Поле \"%1\" не заполнено").arg(label)
                              : QString("%1: в справочнике нет названия \"%2\"").arg(label, box.currentText()));
}

void TSaveGameForm::PointAt(QWidget& control) {
    pages_->setCurrentWidget(Main->isAncestorOf(&control) ? static_cast<QWidget*>(Main) : AddInfo);
    control.setFocus();
}
