// The window with the moves of the game, coloured by their marks, under the name of the opening.
#pragma once

#include <array>

#include "app/ChildForm.h"
#include "app/DMMovesFrm.h"
#include "app/MarkFonts.h"
#include "kit/controls/KitDBGrid.h"

class QLabel;

class TMoveForm : public TChildForm {
    Q_OBJECT

public:
    TMoveForm(QMdiArea& area, TdmMoves& dmMoves);

    // Empty for none. A name that begins with "." stands for no opening in particular, and gets no picture.
    void ShowDebutName(const QString& name);
    void CopyMarkFonts(TpvxCustomBoard& board);

    QSize sizeHint() const override;

    QLabel* const lbDebutName;
    QLabel* const InfoImage;
    kit::TKitDBGrid* const dbgMoves;

private:
    void dbgMovesGetCellParams(const TField* field, TFont& font, TColor& background) const;

    TdmMoves& dmMoves_;
    std::array<TFont, MarkFonts.size()> markFonts_;
};
