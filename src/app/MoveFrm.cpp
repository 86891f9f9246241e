#include "app/MoveFrm.h"

#include <QBoxLayout>
#include <QLabel>

#include "platform/ui/Pictures.h"

namespace {

constexpr int FirstHeight = 400;

}  // namespace

TMoveForm::TMoveForm(QMdiArea& area, TdmMoves& dmMoves)
    : TChildForm(area, "Ходы партии", "fsMove"),
      lbDebutName(new QLabel),
      InfoImage(new QLabel),
      dbgMoves(new kit::TKitDBGrid(this)),
      dmMoves_(dmMoves) {
    lbDebutName->setTextFormat(Qt::PlainText);
    lbDebutName->setAlignment(Qt::AlignCenter);
    lbDebutName->setWordWrap(true);
    // Room for two lines, so that the moves do not jump when a name comes or goes.
    lbDebutName->setMinimumHeight(2 * fontMetrics().lineSpacing());
    InfoImage->setPixmap(SvgPixmap(":/icons/info.svg", {16, 16}));

    auto* panel = new QWidget;
    SetBackground(*panel, clInfoBk);
    SetTextColor(*panel, clInfoText);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(4, 2, 4, 2);
    panelLayout->addWidget(InfoImage);
    panelLayout->addWidget(lbDebutName, 1);
    InfoImage->hide();

    dbgMoves->setObjectName("dbgMoves");
    dbgMoves->SetReadOnly(true);
    dbgMoves->SetOptions(dbgMoves->Options().setFlag(dgEditing, false));
    dbgMoves->SetTitleButtons(true);
    dbgMoves->SetColor(clInfoBk);
    dbgMoves->SetFixedColor(TColor(8454143));
    *dbgMoves->TitleFont() = TFont("Arial", -13, fsBold);
    const auto column = [](const char* field, int width) {
        return TDBGridColumn{
            .FieldName = field, .Width = width, .Alignment = taCenter, .Title = {.Alignment = taCenter}};
    };
    dbgMoves->SetColumns({column("MOVE_NUM", 30), column("WHITE_MOVE", 60), column("BLACK_MOVE", 60)});
    dbgMoves->SetDataSource(&dmMoves.dsMoves);
    dbgMoves->OnGetCellParams = [this](TField* field, TFont& font, TColor& background, bool) {
        dbgMovesGetCellParams(field, font, background);
    };
    dbgMoves->SetIniStorage(Storage);
    Storage->SetStoredProps({"dbgMoves.Color", "dbgMoves.Font", "dbgMoves.FixedColor", "dbgMoves.TitleFont"});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(dbgMoves, 1);
    Loaded();
}

void TMoveForm::ShowDebutName(const QString& name) {
    lbDebutName->setText(name);
    InfoImage->setVisible(!name.isEmpty() && !name.startsWith('.'));
}

void TMoveForm::CopyMarkFonts(TpvxCustomBoard& board) {
    for (std::size_t i = 0; i < MarkFonts.size(); ++i)
        markFonts_[i] = MarkFonts[i].Of(board);
    dbgMoves->Invalidate();
}

QSize TMoveForm::sizeHint() const {
    return {WholeWidth(*dbgMoves), FirstHeight};
}

void TMoveForm::dbgMovesGetCellParams(const TField* field, TFont& font, TColor& background) const {
    using enum THalfMoveField;
    background = dbgMoves->Color();
    if (!field)
        return;
    const auto isSet = [this](THalfMoveField flag, int color) { return dmMoves_.Field(flag, color).AsBoolean(); };
    // The number's field comes first, so that a move's field has its colour for an index.
    const int color = field->Index();
    if (color == 0) {
        const bool undone = isSet(Undone, WhiteColor) &&
                            (isSet(Undone, BlackColor) || dmMoves_.Field(Text, BlackColor).AsString().isEmpty());
        font.SetColor(undone ? clSilver : clBlack);
    } else if (isSet(Undone, color)) {
        font.SetColor(clSilver);
    } else if (!isSet(FromBook, color)) {
        font.SetColor(clBlack);
    } else {
        for (std::size_t i = 0; i < MarkFonts.size(); ++i) {
            if (MarkFonts[i].Mark == dmMoves_.Field(Mark, color).AsInteger())
                font.SetColor(markFonts_[i].Color());
        }
    }
}
