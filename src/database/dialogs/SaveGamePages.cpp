#include "database/dialogs/SaveGamePages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"

namespace {

// The sizes of the store's fields. They hold without a database too, so that any saved game fits into one.
constexpr int PlayerLength = 30;
constexpr int TournamentLength = 50;
constexpr int PlaceLength = 30;
constexpr int NumberLength = 9;

QLineEdit* CreateEdit(int maxLength) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    QObject::connect(edit, &QLineEdit::inputRejected, &QApplication::beep);
    return edit;
}

QLineEdit* CreateNumberEdit() {
    QLineEdit* edit = CreateEdit(NumberLength);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(NumberLength + 1, '0')));
    return edit;
}

TNameComboBox* CreateNameBox() {
    auto* box = new TNameComboBox(TNameComboBox::TOrder::Sorted);
    box->setEditable(true);
    return box;
}

QVBoxLayout& CreatePageLayout(QWidget& page) {
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins({});
    layout->setSpacing(10);
    return *layout;
}

QGridLayout& AddFields(QVBoxLayout& layout) {
    auto* fields = new QGridLayout;
    layout.addLayout(fields, 1);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    return *fields;
}

void AddPageButtons(QVBoxLayout& layout, QPushButton* left, QPushButton* right) {
    auto* row = new QHBoxLayout;
    layout.addLayout(row);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
}

}  // namespace

TMainPage::TMainPage(bool hasDatabase)
    : edTournament(CreateEdit(TournamentLength)),
      edPlace(CreateEdit(PlaceLength)),
      deDateTime(new kit::TDateEdit),
      edTour(CreateNumberEdit()),
      edWhitePlayer(CreateEdit(PlayerLength)),
      edBlackPlayer(CreateEdit(PlayerLength)),
      rgResult(new QButtonGroup(this)),
      chbSaveDB(new QCheckBox("Сохранитьв БД")),
      chbSaveDebut(new QCheckBox("Сохранить в дебютной библиотеке")),
      chbSaveToFile(new QCheckBox("Записать в файл")),
      bbAddInfo(new QPushButton("Дополнительная информация")),
      bbAnalise(new QPushButton("Анализ")) {
    deDateTime->SetYearDigits(kit::dyFour);
    deDateTime->SetDate(Today());
    (hasDatabase ? chbSaveDB : chbSaveToFile)->setChecked(true);
    for (QWidget* control : std::initializer_list<QWidget*>{chbSaveDB, chbSaveDebut, bbAddInfo, bbAnalise})
        control->setEnabled(hasDatabase);

    QVBoxLayout& layout = CreatePageLayout(*this);
    QGridLayout& fields = AddFields(layout);
    AddLabelled(fields, 0, 0, "Турнир", edTournament, 4);
    AddLabelled(fields, 1, 0, "Место проведения", edPlace, 4);
    AddLabelled(fields, 2, 0, "Дата", deDateTime);
    AddLabelled(fields, 2, 3, "Тур", edTour);
    AddLabelled(fields, 3, 0, "Белые", edWhitePlayer, 4);
    AddLabelled(fields, 4, 0, "Черные", edBlackPlayer, 4);
    fields.setColumnStretch(2, 1);
    fields.setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 12);
    layout.addWidget(CreateResultBox());
    auto* targets = new QVBoxLayout;
    layout.addLayout(targets);
    targets->setSpacing(4);
    for (QCheckBox* box : {chbSaveDB, chbSaveDebut, chbSaveToFile})
        targets->addWidget(box);
    AddPageButtons(layout, bbAddInfo, bbAnalise);
    setFocusProxy(edTournament);
}

QWidget* TMainPage::CreateResultBox() {
    auto* box = new QGroupBox("  Результат  ");
    auto* cells = new QGridLayout(box);
    for (int index = 0; const char* caption : {"Белые выиграли", "Черные выиграли", "Ничья", "Неизвестно"}) {
        auto* button = new QRadioButton(caption);
        cells->addWidget(button, index % 2, index / 2);
        rgResult->addButton(button, index++);
    }
    rgResult->buttons().constLast()->setChecked(true);
    return box;
}

TAddInfoPage::TAddInfoPage()
    : cbDebutName(CreateNameBox()),
      cbCategoryName(CreateNameBox()),
      Comment(new QPlainTextEdit),
      cbSourceName(CreateNameBox()),
      edPage(CreateNumberEdit()),
      edDiagram(CreateNumberEdit()),
      BitBtn5(new QPushButton("Главная")),
      BitBtn7(new QPushButton("Анализ")) {
    Comment->setTabChangesFocus(true);

    QVBoxLayout& layout = CreatePageLayout(*this);
    QGridLayout& fields = AddFields(layout);
    AddLabelled(fields, 0, 0, "Дебют", cbDebutName, 4);
    AddLabelled(fields, 1, 0, "Категория", cbCategoryName, 4);
    AddLabelled(fields, 2, 0, "Примечания", Comment, 4);
    fields.itemAtPosition(2, 0)->setAlignment(Qt::AlignTop);
    fields.itemAtPosition(2, 0)->widget()->setContentsMargins(0, 4, 0, 0);
    AddLabelled(fields, 3, 0, "Источник", cbSourceName, 4);
    AddLabelled(fields, 4, 0, "Стрница", edPage);
    AddLabelled(fields, 4, 2, "Диаграмма", edDiagram);
    fields.setColumnStretch(4, 1);
    AddPageButtons(layout, BitBtn5, BitBtn7);
    setFocusProxy(cbDebutName);
}

void TAddInfoPage::FillNames(TdmBoard& dmBoard, int debutId) {
    const bool firstTime = cbDebutName->count() == 0;
    cbDebutName->Fill(dmBoard.tblDebut);
    const int debut = cbDebutName->findData(debutId);
    cbDebutName->setCurrentIndex(debut);
    cbDebutName->setEditText(debut < 0 && firstTime ? cbDebutName->FirstName() : cbDebutName->itemText(debut));

    for (const auto& [box, table] :
         {std::pair(cbCategoryName, &dmBoard.tblCategory), std::pair(cbSourceName, &dmBoard.tblSource)}) {
        box->Fill(*table);
        // The name of the last save may have been changed or deleted since.
        if (!box->ShownID())
            box->setEditText(box->FirstName());
    }
}

TAnalisePage::TAnalisePage(TdmBoard* dmBoard)
    : DataGrid1(dmBoard ? CreateMovesGrid(dmBoard->dsTmpMove) : nullptr),
      BitBtn6(new QPushButton("Главная")),
      BitBtn8(new QPushButton("Дополнительная информация")) {
    QVBoxLayout& layout = CreatePageLayout(*this);
    layout.addWidget(new QLabel("Комментарии"));
    if (DataGrid1) {
        layout.addWidget(DataGrid1, 1);
        setFocusProxy(DataGrid1);
    }
    AddPageButtons(layout, BitBtn6, BitBtn8);
}
