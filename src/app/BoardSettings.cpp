#include "app/BoardSettings.h"

#include <optional>

#include "board/pvxRus.h"

namespace {

template <class T>
struct TChoice {
    TActionId action;
    T value;
};

constexpr TChoice<TBoardSize> BoardSizes[] = {
    {actBoardSmall, TBoardSize::Small}, {actBoardMedium, TBoardSize::Medium}, {actBoardBig, TBoardSize::Big}};
constexpr TChoice<TPieceStyle> PieceStyles[] = {
    {actChecker3D, TPieceStyle::Side}, {actChecker2D, TPieceStyle::Top}, {actCheckersClassic, TPieceStyle::Classic}};
constexpr TChoice<int> HashSizes[] = {{actHasheNo, 0},           {actHasheSmall, 0x10000}, {actHasheNormal, 0x20000},
                                      {actHasheMedium, 0x40000}, {actHasheBig, 0x80000},   {actHasheLarge, 0x100000},
                                      {actHasheHuge, 0x200000}};
constexpr TChoice<int> TimesOnMove[] = {{actTime001, 1},  {actTime003, 3},  {actTime007, 7},  {actTime015, 15},
                                        {actTime030, 30}, {actTime060, 60}, {actTime120, 120}};

// The settings file can leave a group without a check mark.
template <class T, std::size_t Count>
std::optional<T> Chosen(const TMainActions& actions, const TChoice<T> (&choices)[Count]) {
    for (const auto& [action, value] : choices) {
        if (actions.Checked(action))
            return value;
    }
    return std::nullopt;
}

}  // namespace

TBoardSettings::TBoardSettings(QObject& form, TMainActions& actions, TpvxBoard& board)
    : actions_(actions), board_(board), images_(form) {
    const auto handle = [&](const auto& choices, void (TBoardSettings::*apply)()) {
        for (const auto& choice : choices)
            actions.SetHandler({choice.action}, std::bind_front(apply, this));
    };
    handle(BoardSizes, &TBoardSettings::ApplyBoardView);
    handle(PieceStyles, &TBoardSettings::ApplyBoardView);
    handle(HashSizes, &TBoardSettings::ApplyHashSize);
    handle(TimesOnMove, &TBoardSettings::ApplyTimeOnMove);
    actions.SetHandler({actBoardInvert, actBoardNotation}, [this] { ApplyBoardView(); });
    actions.SetHandler({actSettingDB}, [this] { ApplyUseDB(); });
    actions.SetHandler({actMoveHumanHuman, actMoveHumanComputer, actMoveComputerComputer, actMoveHumanMove,
                        actMoveComputerMove, actMoveWhiteMove, actMoveBlackMove},
                       [this] { ApplyGameMode(); });
    actions.SetHandler({actBoardSetBoard}, [this] { actBoardSetBoardExecute(); });
}

void TBoardSettings::ApplyBoardView() {
    board_.SetInvert(actions_.Checked(actBoardInvert));
    board_.SetShowNotation(actions_.Checked(actBoardNotation));
    if (const auto size = Chosen(actions_, BoardSizes))
        board_.SetImageList(images_.List(Chosen(actions_, PieceStyles).value_or(TPieceStyle::Classic), *size));
}

void TBoardSettings::ApplyHashSize() {
    if (const auto entries = Chosen(actions_, HashSizes))
        board_.SetHashSize(*entries);
}

void TBoardSettings::ApplyUseDB() {
    useDB_ = actions_.Checked(actSettingDB);
}

void TBoardSettings::ApplyTimeOnMove() {
    // A time from the time-control dialog lasts only until the program ends.
    if (!Chosen(actions_, TimesOnMove))
        actions_[actTime001].setChecked(true);
    board_.SetTimeOnMove(*Chosen(actions_, TimesOnMove));
}

void TBoardSettings::ApplyGameMode() {
    const bool settingUp = board_.BoardMode() == TBoardMode::Setup;
    const bool whiteBegins = actions_.Checked(actMoveWhiteMove);
    if (settingUp)
        board_.SetSideToMove(whiteBegins ? TSide::White : TSide::Black);

    if (actions_.Checked(actMoveComputerComputer)) {
        board_.SetGameMode(TGameMode::ComputerComputer);
        actions_[actMoveComputerMove].setChecked(true);
    } else if (actions_.Checked(actMoveHumanHuman)) {
        board_.SetGameMode(TGameMode::HumanHuman);
        actions_[actMoveHumanMove].setChecked(true);
    } else if (actions_.Checked(actMoveHumanComputer)) {
        const bool humanMoves = actions_.Checked(actMoveHumanMove);
        const bool humanIsWhite = settingUp ? humanMoves == whiteBegins : humanMoves;
        board_.SetGameMode(humanIsWhite ? TGameMode::HumanWhite : TGameMode::HumanBlack);
        if (!settingUp)
            board_.SetBoardMode(humanMoves ? TBoardMode::HumanToMove : TBoardMode::ComputerToMove);
    }
}

void TBoardSettings::actBoardSetBoardExecute() {
    const bool begins = actions_.Checked(actBoardSetBoard);
    if (begins)
        board_.SetBoardMode(TBoardMode::Setup);
    ApplyGameMode();
    if (!begins)
        board_.Play(false);
}
