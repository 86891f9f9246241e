#include "app/MainMenus.h"

#include <optional>
#include <utility>
#include <vector>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/MainActions.h"

namespace {

// An action, a submenu, or with neither a separator.
struct TItem {
    TItem() = default;
    TItem(TActionId id) : action(id) {}
    TItem(const char* title, std::vector<TItem> items) : title(title), items(std::move(items)) {}

    std::optional<TActionId> action;
    const char* title = nullptr;
    std::vector<TItem> items;
};

const TItem Separator;

void AddItems(QWidget& widget, const std::vector<TItem>& items, const TMainActions& actions) {
    for (const TItem& item : items) {
        if (item.action) {
            widget.addAction(&actions[*item.action]);
        } else if (item.title) {
            auto* menu = new QMenu(item.title, &widget);
            AddItems(*menu, item.items, actions);
            widget.addAction(menu->menuAction());
        } else {
            auto* separator = new QAction(&widget);
            separator->setSeparator(true);
            widget.addAction(separator);
        }
    }
}

}  // namespace

QMenuBar* CreateMainMenu(const TMainActions& actions) {
    // clang-format off
    const std::vector<TItem> menus = {
        {"Игра", {actGameNew, actGameOpen, actGameSave, Separator, actExit}},
        {"Ход", {actMovePrev, actMoveNext, actMoveRepeat, Separator,
                 actMoveHumanHuman, actMoveHumanComputer, actMoveComputerComputer, Separator,
                 actMoveHumanMove, actMoveComputerMove}},
        {"Время", {actTime001, actTime003, actTime007, actTime015, actTime030, actTime060, actTime120, Separator,
                   actTimeSet}},
        {"Доска", {actBoardInvert,
                   {"Размер", {actBoardSmall, actBoardMedium, actBoardBig}},
                   {"Шашки", {actChecker3D, actChecker2D, actCheckersClassic}},
                   actBoardNotation, Separator,
                   actBoardSetBoard, actBoardStartBoard, actBoardEmptyBoard, Separator,
                   actMoveWhiteMove, actMoveBlackMove}},
        {"Настройки", {actSettingCommon, Separator, actSettingDB, actSettingSound, Separator,
                       {"Размер хэш-таблицы", {actHasheNo, actHasheSmall, actHasheNormal, actHasheMedium,
                                               actHasheBig, actHasheLarge, actHasheHuge}}}},
        {"База данных", {actGameSaveDebut, Separator, actDBGameList, actDBChangeScore, actDBEdit, Separator,
                         actDBSearchPosition}},
        {"Окна", {actWindowMove, actWindowTime, actWindowHashe, actWindowAccount, actWindowInfo}},
        {"Справка", {actHelpHelp, Separator, actHelpAbout}},
    };
    // clang-format on
    auto* bar = new QMenuBar;
    bar->setObjectName("MainMenu");
    AddItems(*bar, menus, actions);
    return bar;
}

QToolBar* CreateToolBar(const TMainActions& actions) {
    // clang-format off
    const std::vector<TItem> buttons = {
        actGameNew, actGameOpen, actGameSave, Separator,
        actMovePrev, actMoveNext, actMoveRepeat, Separator,
        actGameSaveDebut, actDBChangeScore, actDBGameList, actDBSearchPosition, Separator,
        actSettingThink, actSettingCommon, Separator,
        actExit,
    };
    // clang-format on
    auto* bar = new QToolBar;
    bar->setObjectName("ToolBar");
    AddItems(*bar, buttons, actions);
    bar->widgetForAction(&actions[actGameNew])->setObjectName("tbGameNew");
    return bar;
}
