#include "app/MainActions.h"

#include <iterator>
#include <map>

#include <QActionGroup>
#include <QIcon>
#include <QMetaEnum>

namespace {

// An action has no check mark, or one of its own, or shares one with the others of a group.
enum class TCheck { None, Toggle, Time, BoardSize, PieceStyle, Players, Turn, Side, HashSize };
using enum TCheck;

constexpr struct {
    TActionId id;
    const char* caption;
    const char* shortcut = "";
    TCheck check = None;
    bool checked = false;
    bool enabled = true;
    const char* icon = nullptr;
    const char* hint = nullptr;
} Definitions[] = {
    // clang-format off
    {.id = actGameNew, .caption = "Новая", .shortcut = "Ctrl+N",
     .icon = "game-new", .hint = "Новая партия|Новая партия"},
    {.id = actExit, .caption = "Выход", .shortcut = "Alt+X", .icon = "exit", .hint = "Выход|Выход из программы"},
    {.id = actMovePrev, .caption = "Назад", .shortcut = "Del",
     .icon = "move-prev", .hint = "Ход назад|Взять ход назад"},
    {.id = actMoveNext, .caption = "Вперед", .shortcut = "Ins",
     .icon = "move-next", .hint = "Следующий ход|Следующий ход"},
    {.id = actMoveRepeat, .caption = "Повторить...",
     .icon = "move-repeat", .hint = "Повторить ход|Повторить последний ход"},
    {.id = actTime001, .caption = "1 сек./ход", .check = Time, .checked = true},
    {.id = actTime003, .caption = "3 сек./ход", .check = Time},
    {.id = actTime007, .caption = "7 сек./ход", .check = Time},
    {.id = actTime015, .caption = "15 сек./ход", .check = Time},
    {.id = actTime030, .caption = "30 сек./ход", .check = Time},
    {.id = actTime060, .caption = "60 сек./ход", .check = Time},
    {.id = actTime120, .caption = "120 сек./ход", .check = Time},
    {.id = actTimeSet, .caption = "Установить...", .check = Time},
    {.id = actGameOpen, .caption = "Открыть...", .shortcut = "Ctrl+O",
     .icon = "game-open", .hint = "Загрузить игру|Загрузить игру"},
    {.id = actGameSave, .caption = "Сохранить...", .shortcut = "Ctrl+S",
     .icon = "game-save", .hint = "Сохранить игру|Сохранить игру"},
    {.id = actGameSaveDebut, .caption = "Сохранить дебютный вариант...",
     .icon = "game-save-debut", .hint = "Сохранить дебют|Сохранить дебют в БД"},
    {.id = actGameSaveParty, .caption = "Сохранить партию..."},
    {.id = actWindowMove, .caption = "Ходы партии", .check = Toggle},
    {.id = actWindowTime, .caption = "Время", .check = Toggle},
    {.id = actWindowHashe, .caption = "Хэш-таблица", .check = Toggle},
    {.id = actWindowAccount, .caption = "Расчет", .check = Toggle},
    {.id = actWindowInfo, .caption = "Информация", .check = Toggle},
    {.id = actBoardInvert, .caption = "Повернуть", .shortcut = "Ctrl+R", .check = Toggle,
     .hint = "Поворот доски|Поворот доски"},
    {.id = actBoardNotation, .caption = "Нотация", .check = Toggle},
    {.id = actBoardSmall, .caption = "Небольшой", .check = BoardSize, .checked = true},
    {.id = actBoardMedium, .caption = "Средний", .check = BoardSize},
    {.id = actBoardBig, .caption = "Большой", .check = BoardSize},
    {.id = actChecker3D, .caption = "Вид сбоку", .check = PieceStyle, .checked = true},
    {.id = actChecker2D, .caption = "Вид сверху", .check = PieceStyle},
    {.id = actCheckersClassic, .caption = "Классический", .check = PieceStyle},
    {.id = actBoardSetBoard, .caption = "Установка позиции", .check = Toggle,
     .hint = "Установка позиции|Установка позиции"},
    {.id = actBoardStartBoard, .caption = "Начальная позиция", .enabled = false,
     .icon = "board-start-board", .hint = "Установка начальной позиции|Установка начальной позиции"},
    {.id = actBoardEmptyBoard, .caption = "Пустая диаграмма", .enabled = false,
     .icon = "board-empty-board", .hint = "Пустая диаграмма|Пустая диаграмма"},
    {.id = actMoveHumanHuman, .caption = "Человек-человек", .shortcut = "F5", .check = Players},
    {.id = actMoveHumanComputer, .caption = "Человек-компьютер", .shortcut = "F6", .check = Players, .checked = true},
    {.id = actMoveComputerComputer, .caption = "Компьютер-компьютер", .shortcut = "F7", .check = Players},
    {.id = actMoveHumanMove, .caption = "Ход игрока", .check = Turn, .checked = true},
    {.id = actMoveComputerMove, .caption = "Ход компьютера", .check = Turn},
    {.id = actMoveWhiteMove, .caption = "Ход белых", .check = Side, .checked = true, .enabled = false},
    {.id = actMoveBlackMove, .caption = "Ход черных", .check = Side, .enabled = false},
    {.id = actSettingCommon, .caption = "Общие", .icon = "setting-common"},
    {.id = actSettingDB, .caption = "База данных", .check = Toggle, .checked = true},
    {.id = actSettingSound, .caption = "Звук", .check = Toggle, .checked = true},
    {.id = actSettingThink, .caption = "actSettingThink", .enabled = false,
     .icon = "setting-think", .hint = "Ходить немедленно|Заставить компьютер ходить"},
    {.id = actHasheNo, .caption = "No", .check = HashSize, .checked = true},
    {.id = actHasheSmall, .caption = "Small", .check = HashSize},
    {.id = actHasheNormal, .caption = "Normal", .check = HashSize},
    {.id = actHasheMedium, .caption = "Medium", .check = HashSize},
    {.id = actHasheBig, .caption = "Big", .check = HashSize},
    {.id = actHasheLarge, .caption = "Large", .check = HashSize},
    {.id = actHasheHuge, .caption = "Huge", .check = HashSize},
    {.id = actDBChangeScore, .caption = "Изменить оценку", .enabled = false,
     .icon = "db-change-score", .hint = "Изменить оценку хода|Изменить оценку хода"},
    {.id = actDBGameList, .caption = "Партии", .icon = "db-game-list", .hint = "Партии|Список партий"},
    {.id = actDBSearchPosition, .caption = "Поиск позиции", .icon = "db-search-position"},
    {.id = actDBEdit, .caption = "Редактирование справочников", .icon = "db-edit"},
    {.id = actHelpHelp, .caption = "Справка", .icon = "help-help", .hint = "Справка|Вызов справки"},
    {.id = actHelpAbout, .caption = "О программе", .icon = "help-about", .hint = "О программе|Информация о программе"},
    // clang-format on
};

}  // namespace

TMainActions::TMainActions(QObject* owner) : QObject(owner), actions_(std::size(Definitions)) {
    setObjectName("ActionManager");
    std::map<TCheck, QActionGroup*> groups;
    for (const auto& definition : Definitions) {
        auto* action = actions_.at(definition.id) = new TAction(definition.caption, this);
        action->setObjectName(QMetaEnum::fromType<TId>().valueToKey(definition.id));
        action->setShortcut(QKeySequence(definition.shortcut, QKeySequence::PortableText));
        action->setCheckable(definition.check != None);
        action->setChecked(definition.checked);
        if (definition.check > Toggle) {
            QActionGroup*& group = groups[definition.check];
            if (!group)
                group = new QActionGroup(this);
            group->addAction(action);
        }
        action->setEnabled(definition.enabled);
        if (definition.icon)
            action->setIcon(QIcon(QString(":/icons/%1.svg").arg(definition.icon)));
        if (definition.hint)
            action->SetHint(definition.hint);
        connect(action, &TAction::AfterExecute, this, &TMainActions::AfterExecute);
    }
}

void TMainActions::SetEnabled(std::initializer_list<TId> ids, bool enabled) {
    for (const TId id : ids)
        actions_[id]->setEnabled(enabled);
}

void TMainActions::SetHandler(std::initializer_list<TId> ids, const std::function<void()>& handler) {
    for (const TId id : ids)
        actions_[id]->OnExecute = handler;
}
