// What the main window keeps in the settings file, in the order in which it is written and restored.
#pragma once

#include <QStringList>

inline QStringList MainFormStoredProps() {
    // clang-format off
    return {
        "actTime001.Checked", "actTime003.Checked", "actTime007.Checked", "actTime015.Checked", "actTime030.Checked",
        "actTime060.Checked", "actTime120.Checked", "actWindowMove.Checked", "actWindowTime.Checked",
        "actMoveComputerComputer.Checked", "actMoveComputerMove.Checked", "actMoveHumanComputer.Checked",
        "actMoveHumanHuman.Checked", "actMoveHumanMove.Checked", "actBoardInvert.Checked", "Board.Color",
        "Board.BlackDamColor", "Board.BlackFieldColor", "Board.DrawDelay", "Board.HighLightColor", "Board.ImageList",
        "Board.Left", "Board.RectColor", "Board.ShadowColor", "Board.ShowNotation", "Board.ShowRect",
        "Board.StabCursor", "Board.Top", "Board.UndoDelay", "Board.UseColorField", "Board.WhiteDamColor",
        "Board.WhiteFieldColor", "actSettingDB.Checked", "actWindowHashe.Checked", "actHasheBig.Checked",
        "actHasheHuge.Checked", "actHasheLarge.Checked", "actHasheMedium.Checked", "actHasheNo.Checked",
        "actHasheNormal.Checked", "actHasheSmall.Checked", "actBoardBig.Checked", "actBoardSmall.Checked",
        "actChecker2D.Checked", "actBoardMedium.Checked", "actWindowAccount.Checked", "Board.Font", "Board.Invert",
        "Board.NoteWidth", "Board.DisplayThink", "Board.DBBadFont", "Board.DBGoodFont", "Board.DBLoseFont",
        "Board.DBUnknownFont", "Board.DBUserFont", "Board.DBWinFont", "actSettingSound.AutoCheck",
        "actBoardNotation.Checked", "actSettingSound.Checked", "actWindowInfo.Checked", "actCheckersClassic.Checked",
        "Board.TimeOnMove",
    };
    // clang-format on
}
