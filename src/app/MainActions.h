// Every command of the main window, with its caption, key, picture, hint and check mark. What a command does is up to
// the class that gives it a handler.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include <QObject>

#include "app/Action.h"

class TMainActions : public QObject {
    Q_OBJECT

public:
    // These are also the actions' object names, and so their names in the settings file.
    // clang-format off
    enum TId {
        actGameNew,
        actExit,
        actMovePrev, actMoveNext, actMoveRepeat,
        actTime001, actTime003, actTime007, actTime015, actTime030, actTime060, actTime120, actTimeSet,
        actGameOpen, actGameSave, actGameSaveDebut, actGameSaveParty,
        actWindowMove, actWindowTime, actWindowHashe, actWindowAccount, actWindowInfo,
        actBoardInvert, actBoardNotation, actBoardSmall, actBoardMedium, actBoardBig,
        actChecker3D, actChecker2D, actCheckersClassic,
        actBoardSetBoard, actBoardStartBoard, actBoardEmptyBoard,
        actMoveHumanHuman, actMoveHumanComputer, actMoveComputerComputer, actMoveHumanMove, actMoveComputerMove,
        actMoveWhiteMove, actMoveBlackMove,
        actSettingCommon, actSettingDB, actSettingSound, actSettingThink,
        actHasheNo, actHasheSmall, actHasheNormal, actHasheMedium, actHasheBig, actHasheLarge, actHasheHuge,
        actDBChangeScore, actDBGameList, actDBSearchPosition, actDBEdit,
        actHelpHelp, actHelpAbout,
    };
    // clang-format on
    Q_ENUM(TId)

    explicit TMainActions(QObject* owner);

    TAction& operator[](TId id) const { return *actions_[id]; }
    const std::vector<TAction*>& All() const { return actions_; }

    bool Checked(TId id) const { return actions_[id]->isChecked(); }
    void SetEnabled(std::initializer_list<TId> ids, bool enabled);
    void SetHandler(std::initializer_list<TId> ids, const std::function<void()>& handler);

signals:
    // After the handler of any action.
    void AfterExecute();

private:
    std::vector<TAction*> actions_;
};

using TActionId = TMainActions::TId;
using enum TMainActions::TId;
