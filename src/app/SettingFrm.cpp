#include "app/SettingFrm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/MoveFrm.h"

namespace {

const struct {
    int button;
    const char* label;
    bool ofSquares;
    TColor (TpvxBoard::*get)() const;
    void (TpvxBoard::*set)(TColor);
} BoardColors[] = {
    {1, "Цвет доски", false, &TpvxBoard::Color, &TpvxBoard::SetColor},
    {3, "Цвет рамки", false, &TpvxBoard::RectColor, &TpvxBoard::SetRectColor},
    {4, "\"Освещенная\" сторона", false, &TpvxBoard::HighLightColor, &TpvxBoard::SetHighLightColor},
    {5, "\"Теневая\" строна", false, &TpvxBoard::ShadowColor, &TpvxBoard::SetShadowColor},
    {6, "Белые поля", true, &TpvxBoard::WhiteFieldColor, &TpvxBoard::SetWhiteFieldColor},
    {7, "Черные поля", true, &TpvxBoard::BlackFieldColor, &TpvxBoard::SetBlackFieldColor},
};
constexpr int FirstMarkButton = 9;

template <class TWidget, class... TArguments>
TWidget* Named(const char* name, TArguments... arguments) {
    auto* widget = new TWidget(arguments...);
    widget->setObjectName(name);
    return widget;
}

QFormLayout& AddGroup(QBoxLayout& page, const QString& title) {
    auto* group = new QGroupBox(title);
    page.addWidget(group);
    return *new QFormLayout(group);
}

template <class TButton>
TButton* AddButton(QFormLayout& rows, int number, const QString& label, int row = -1) {
    auto* button = new TButton(label);
    button->setObjectName(QString("SpeedButton%1").arg(number));
    rows.insertRow(row, button, new QLabel(label));
    return button;
}

}  // namespace

TSettingForm::TSettingForm(QWidget* owner) : TForm(owner) {
    setWindowTitle("Настройки");
    SetBorderStyle(bsDialog);
    auto* pages = Named<QTabWidget>("pcSetting");
    pages->addTab(CreateBoardPage(), "Доска");
    pages->addTab(CreateMovePage(), "Запись ходов");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(CreateOkCancelButtons());
    Loaded();
}

QWidget* TSettingForm::CreateBoardPage() {
    auto* groups = new QHBoxLayout;
    QFormLayout& colors = AddGroup(*groups, "  Цвета  ");
    auto* rightSide = new QVBoxLayout;
    groups->addLayout(rightSide);
    QFormLayout& squares = AddGroup(*rightSide, "  Поля  ");

    for (const auto& color : BoardColors)
        boardColors_.push_back(AddButton<TColorButton>(color.ofSquares ? squares : colors, color.button, color.label));
    fontColor_ = AddButton<TColorButton>(colors, 2, "Цвет шрифта", 1);
    squares.addRow(chbUseFieldColor_ = Named<QCheckBox>("chbUseFieldColor", "Установить цвет"));

    auto* border = new QFormLayout;
    border->setContentsMargins(squares.contentsMargins().left(), 0, 0, 0);
    rightSide->addLayout(border);
    boardFont_ = AddButton<TFontButton>(*border, 18, "Шрифт");
    edNoteWidth_ = Named<QLineEdit>("edNoteWidth");
    edNoteWidth_->setEnabled(false);
    edNoteWidth_->setAlignment(Qt::AlignCenter);
    edNoteWidth_->setFixedWidth(boardFont_->sizeHint().width());
    border->addRow(edNoteWidth_, new QLabel("Ширина рамки"));

    auto* page = Named<QWidget>("tsBoard");
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(groups);
    layout->addWidget(chbThinkCursor_ = Named<QCheckBox>("chbThinkCursor", "Изменять курсор при ходе компьютера"));
    layout->addWidget(chbStabCursor_ = Named<QCheckBox>("chbStabCursor", "Не изменять курсор над \"своими\" фигурами"));
    layout->addStretch();
    return page;
}

QWidget* TSettingForm::CreateMovePage() {
    auto* page = Named<QWidget>("tsMove");
    auto* layout = new QHBoxLayout(page);
    QFormLayout& colors = AddGroup(*layout, "  Цвета ");
    for (std::size_t i = 0; i < MarkFonts.size(); ++i)
        markColors_[i] = AddButton<TColorButton>(colors, FirstMarkButton + int(i), MarkFonts[i].Label);
    titleColor_ = AddButton<TColorButton>(colors, 16, "Цвет заголовка");
    gridColor_ = AddButton<TColorButton>(colors, 15, "Цвет фона");

    QFormLayout& fonts = AddGroup(*layout, "  Шрифты  ");
    gridFont_ = AddButton<TFontButton>(fonts, 8, "Основной");
    titleFont_ = AddButton<TFontButton>(fonts, 17, "Заголовок");
    return page;
}

void TSettingForm::Execute(TpvxBoard& board, TMoveForm* moveForm) {
    Load(board, moveForm);
    if (ShowModal() == mrOk)
        Apply(board, moveForm);
}

void TSettingForm::Load(TpvxBoard& board, TMoveForm* moveForm) {
    // Without a subscript in the call, which g++ 12 compiles wrongly under the sanitizers.
    for (std::size_t i = 0; const auto& color : BoardColors)
        boardColors_[i++]->SetColor((board.*color.get)());
    boardFont_->Font = *board.Font();
    fontColor_->SetColor(board.Font()->Color());
    for (std::size_t i = 0; i < MarkFonts.size(); ++i)
        markColors_[i]->SetColor(MarkFonts[i].Of(board).Color());
    edNoteWidth_->setText(QString::number(board.NoteWidth()));
    chbThinkCursor_->setChecked(board.DisplayThink());
    chbStabCursor_->setChecked(board.StabCursor());
    chbUseFieldColor_->setChecked(board.UseColorField());

    // These four belong to the moves window: without it, whatever the user chose would be lost.
    for (QWidget* button : std::array<QWidget*, 4>{titleColor_, gridColor_, gridFont_, titleFont_})
        button->setEnabled(moveForm);
    if (moveForm) {
        kit::TKitDBGrid& grid = *moveForm->dbgMoves;
        gridFont_->Font = *grid.Font();
        gridColor_->SetColor(grid.Color());
        titleFont_->Font = *grid.TitleFont();
        titleColor_->SetColor(grid.FixedColor());
    }
}

void TSettingForm::Apply(TpvxBoard& board, TMoveForm* moveForm) const {
    for (std::size_t i = 0; const auto& color : BoardColors)
        (board.*color.set)(boardColors_[i++]->Color());
    board.SetFont(boardFont_->Font);
    board.Font()->SetColor(fontColor_->Color());
    board.SetNoteWidth(edNoteWidth_->text().toInt());
    board.SetDisplayThink(chbThinkCursor_->isChecked());
    board.SetStabCursor(chbStabCursor_->isChecked());
    board.SetUseColorField(chbUseFieldColor_->isChecked());
    for (std::size_t i = 0; i < MarkFonts.size(); ++i)
        MarkFonts[i].Of(board).SetColor(markColors_[i]->Color());

    if (moveForm) {
        moveForm->CopyMarkFonts(board);
        kit::TKitDBGrid& grid = *moveForm->dbgMoves;
        *grid.Font() = gridFont_->Font;
        grid.SetColor(gridColor_->Color());
        *grid.TitleFont() = titleFont_->Font;
        grid.SetFixedColor(titleColor_->Color());
    }
}
