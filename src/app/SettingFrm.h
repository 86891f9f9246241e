// The dialog for the colours, fonts and cursors of the board, and the colours and fonts of the moves window.
#pragma once

#include <array>
#include <vector>

#include "app/MarkFonts.h"
#include "app/StyleButtons.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class TMoveForm;

class TSettingForm : public TForm {
    Q_OBJECT

public:
    explicit TSettingForm(QWidget* owner);

    // Shows the present values and, on OK, applies the new ones. `moveForm` is null while that window is closed.
    void Execute(TpvxBoard& board, TMoveForm* moveForm);

private:
    QWidget* CreateBoardPage();
    QWidget* CreateMovePage();
    void Load(TpvxBoard& board, TMoveForm* moveForm);
    void Apply(TpvxBoard& board, TMoveForm* moveForm) const;

    // The buttons hold the working values.
    std::vector<TColorButton*> boardColors_;
    TColorButton* fontColor_ = nullptr;
    TFontButton* boardFont_ = nullptr;
    std::array<TColorButton*, MarkFonts.size()> markColors_{};
    TColorButton* titleColor_ = nullptr;
    TColorButton* gridColor_ = nullptr;
    TFontButton* gridFont_ = nullptr;
    TFontButton* titleFont_ = nullptr;
    QLineEdit* edNoteWidth_ = nullptr;
    QCheckBox* chbUseFieldColor_ = nullptr;
    QCheckBox* chbThinkCursor_ = nullptr;
    QCheckBox* chbStabCursor_ = nullptr;
};
