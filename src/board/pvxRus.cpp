#include "board/pvxRus.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "board/ChoiceMoveFrm.h"
#include "engine/GameText.h"
#include "engine/Notation.h"
#include "engine/PositionString.h"
#include "platform/core/CodePage.h"
#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/grid/StringGrid.h"

namespace {

// A damaged settings file must not make the sums overflow.
constexpr int MaxPixels = 1000;
constexpr int MaxDrawDelay = 60'000;

QString TextOf(const TPosition& position) {
    return QString::fromStdString(PositionToText(position.Cells, position.Side));
}

QString TextOf(const TMoveRecord& move) {
    return QString::fromStdString(MoveToText(move));
}

TPosition ParseStartPosition(const QString& text) {
    if (text.isEmpty()) {
        return {GetInitialBoard(), TSide::White};
    }
    const auto position = ParsePosition(text.toStdString());
    if (!position) {
        throw EConvertError(QString("Партия не загружена: неверная начальная позиция \"%1\".").arg(text));
    }
    return *position;
}

}  // namespace

TpvxCustomBoard::TpvxCustomBoard(QWidget* parent)
    : TPVXCustomPanel(parent), controller_(*this, [this] {
          QMetaObject::invokeMethod(
              this, [this] { controller_.CollectAnswer(); }, Qt::QueuedConnection);
      }) {
    // An edit that kept the focus would go on swallowing the keys for undo and redo.
    setFocusPolicy(Qt::ClickFocus);
    FitToSquares();

    clockTimer_.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer_, &QTimer::timeout, this, GuardedSlot([this] { controller_.Tick(); }));
    waitTimer_.setTimerType(Qt::PreciseTimer);
    waitTimer_.setSingleShot(true);
    connect(&waitTimer_, &QTimer::timeout, this, GuardedSlot([this] { controller_.Wake(); }));
}

TPieceCounts TpvxCustomBoard::CountPieces() const {
    const auto count = [this](TCellCode piece) { return static_cast<int>(std::ranges::count(Cells(), piece)); };
    using enum TCellCode;
    return {count(WhiteMan), count(WhiteKing), count(BlackMan), count(BlackKing)};
}

QString TpvxCustomBoard::GetPositionText() const {
    return TextOf(controller_.Position());
}

QString TpvxCustomBoard::GetStartPositionText() const {
    if (BoardMode() == TBoardMode::Setup) {
        return GetPositionText();
    }
    const auto& start = controller_.Game().StartPosition();
    return start ? TextOf(*start) : QString();
}

QString TpvxCustomBoard::GetFinalPositionText() const {
    return History().empty() ? GetPositionText()
                             : TextOf(PositionAfter(History().back().Position, History().back().Move));
}

void TpvxCustomBoard::SetSideToMove(TSide side) {
    controller_.EditPosition([side](TPosition& position) { position.Side = side; });
}

void TpvxCustomBoard::EmptyBoard() {
    controller_.EditPosition([](TPosition& position) { position.Cells = GetEmptyBoard(); });
}

void TpvxCustomBoard::StartBoard() {
    controller_.EditPosition([](TPosition& position) { position.Cells = GetInitialBoard(); });
}

std::optional<TLoadStop> TpvxCustomBoard::LoadGame(const QString& gameText, const QString& startPos,
                                                   const QStringList& positions) {
    std::vector<TPositionString> guide;
    for (const QString& position : positions) {
        guide.push_back(position.toStdString());
    }
    return Load(ResolveGame(ToCp1251(gameText).toStdString(), ParseStartPosition(startPos), guide));
}

std::optional<TLoadStop> TpvxCustomBoard::LoadGameFromFile(const QString& fileName, int gameNo) {
    std::optional<TGameText> game;
    try {
        game = ReadGameText(QFileInfo(fileName).filesystemFilePath(), gameNo);
    } catch (const std::filesystem::filesystem_error& error) {
        throw EStreamError(QString("Не удалось прочитать файл \"%1\": %2")
                               .arg(fileName, QString::fromLocal8Bit(error.code().message().c_str())));
    }
    if (!game) {
        return std::nullopt;
    }
    return Load(ResolveGame(game->MoveText, ParseStartPosition(QString::fromStdString(game->Position))));
}

std::optional<TLoadStop> TpvxCustomBoard::Load(const TLoadedGame& game) {
    controller_.Load(game);
    return game.Stop;
}

QString TpvxCustomBoard::GetBestMoveText() const {
    return TextOf(Engine().ThinkState().BestMove);
}

void TpvxCustomBoard::FillAnalysisGrid(TStringGrid* grid) const {
    if (!grid) {
        return;
    }
    QList<QStringList> rows = {{"Ход", "Ответ", "Оцен.", "Глуб."}};
    for (const TPonderRecord& record : Engine().PonderTable()) {
        rows.append({TextOf(record.Reply), TextOf(record.Answer), QString::number(record.Score),
                     QString::number(record.Depth)});
    }
    grid->SetColCount(static_cast<int>(rows.front().size()));
    grid->SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int col = 0; col < rows[row].size(); ++col) {
            grid->SetCell(col, row, rows[row][col]);
        }
    }
}

void TpvxCustomBoard::SetImageList(TImageList* images) {
    if (view_.ImageList == images) {
        return;
    }
    view_.ImageList = images;
    if (images) {
        view_.FieldLen = std::max(images->Width(), 1);
        FitToSquares();
    }
    update();
}

void TpvxCustomBoard::SetFieldLen(int pixels) {
    if (!view_.ImageList) {
        Change(view_.FieldLen, std::clamp(pixels, 1, MaxPixels));
    }
}

void TpvxCustomBoard::SetNoteWidth(int pixels) {
    Change(view_.NoteWidth, std::clamp(pixels, 0, MaxPixels));
}

void TpvxCustomBoard::SetDisplayThink(bool display) {
    displayThink_ = display;
    UpdateCursor();
}

void TpvxCustomBoard::SetStabCursor(bool stable) {
    stabCursor_ = stable;
    UpdateCursor();
}

void TpvxCustomBoard::SetDrawDelay(int milliseconds) {
    drawDelay_ = std::clamp(milliseconds, 0, MaxDrawDelay);
}

void TpvxCustomBoard::FitToSquares() {
    const int size = 8 * view_.FieldLen + BevelWidth() + 2 * view_.NoteWidth;
    resize(size, size);
}

void TpvxCustomBoard::Paint(QPainter& painter) {
    TPVXCustomPanel::Paint(painter);
    if (view_.ShowRect) {
        DrawFrame(painter);
    }
    DrawBoard(painter);
    if (view_.ShowSizeGrip) {
        const int inset = view_.NoteWidth + BorderWidth();
        TBoardView::DrawGrip(painter, QPoint(width() - inset, height() - inset));
    }
}

void TpvxCustomBoard::DrawBoard(QPainter& painter) {
    if (view_.ShowNotation) {
        view_.DrawNotation(painter, *Font(), width());
    }
    const QRegion wanted = painter.clipRegion();
    for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 8; ++row) {
            const QRect square = view_.SquareRect({col, row});
            if (!wanted.intersects(square)) {
                continue;
            }
            if ((col + row) % 2 == 0) {
                view_.DrawLightSquare(painter, square);
            } else {
                DrawField(painter, drawnCells_[ColRowToCell(col, row, view_.Invert)], square);
            }
        }
    }
}

void TpvxCustomBoard::DrawField(QPainter& painter, TCellCode piece, const QRect& rect) {
    view_.DrawDarkSquare(painter, piece, rect);
    emit OnDrawBoard();
}

void TpvxCustomBoard::DrawFrame(QPainter& painter) {
    view_.DrawFrame(painter, rect());
}

TAnimationSteps TpvxCustomBoard::AnimateMove(const TMoveRecord& move) {
    return MoveSteps(move, drawDelay_);
}

TAnimationSteps TpvxCustomBoard::AnimateUndo(const TMoveRecord& move) {
    return UndoSteps(move, drawDelay_);
}

void TpvxCustomBoard::SaveMove(const THistoryRecord& record, int moveNumber, bool prev, bool next) {
    bool fromDB = false;
    int score = 0;
    emit OnSaveMove(QString::fromStdString(record.Text), TextOf(record.Position), moveNumber,
                    static_cast<int>(record.Position.Side), prev, next, fromDB, score);
}

void TpvxCustomBoard::DoSearchPosition(const TMoveList& legalMoves, int& numPosition) {
    if (!OnSearchPosition) {
        return;
    }
    QStringList positionList;
    for (const TMoveRecord& move : legalMoves) {
        positionList.append(TextOf(PositionAfter(controller_.Position(), move)));
    }
    OnSearchPosition(static_cast<int>(legalMoves.size()), GetPositionText(), positionList, numPosition);
}

void TpvxCustomBoard::DoBoardChange() {
    emit OnBoardChange(QString::fromStdString(BoardToPosStr(Cells())), CurrentMove().IsCapture());
}

void TpvxCustomBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (view_.ShowSizeGrip && view_.GripRect(size()).contains(event->pos())) {
            gripPoint_ = event->pos();
        } else {
            controller_.Press(HoverCell(event->pos()));
        }
    }
    TPVXCustomPanel::mousePressEvent(event);
}

void TpvxCustomBoard::mouseMoveEvent(QMouseEvent* event) {
    if (gripPoint_ && event->buttons().testFlag(Qt::LeftButton)) {
        QPoint pointer = mapToParent(event->pos());
        // The grip stays in sight, so that the board can be fetched back.
        if (const QWidget* parent = parentWidget()) {
            pointer = {qMax(0, qMin(pointer.x(), parent->width() - 1)),
                       qMax(0, qMin(pointer.y(), parent->height() - 1))};
        }
        move(pointer - *gripPoint_);
        return;
    }
    gripPoint_.reset();
    TPVXCustomPanel::mouseMoveEvent(event);
    controller_.Hover(HoverCell(event->pos()));
}

void TpvxCustomBoard::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (gripPoint_) {
        if (left) {
            gripPoint_.reset();
        }
        return;
    }
    if (left || BoardMode() == TBoardMode::Setup) {
        controller_.Release(view_.CellAt(event->pos()));
    }
    TPVXCustomPanel::mouseReleaseEvent(event);
}

void TpvxCustomBoard::leaveEvent(QEvent*) {
    controller_.Hover(0);
}

void TpvxCustomBoard::StartClock() {
    if (!clockTimer_.isActive()) {
        clockTimer_.start(TickMilliseconds);
    }
}

void TpvxCustomBoard::ReportFailure(std::exception_ptr failure) {
    // A handler that fails for every move of a loaded game is reported once.
    if (failure_) {
        return;
    }
    failure_ = std::move(failure);
    QMetaObject::invokeMethod(
        this, [this] { std::rethrow_exception(std::exchange(failure_, nullptr)); }, Qt::QueuedConnection);
}

void TpvxCustomBoard::Refresh() {
    UpdateCursor();
    const TBoardCells before = std::exchange(drawnCells_, controller_.ShownCells());
    int changed = 0;
    for (const int cell : PlayableCells) {
        if (drawnCells_[cell] != before[cell]) {
            update(view_.CellRect(cell));
            ++changed;
        }
    }
    // The owner counts the pieces on this event, also when the square is covered and so never painted.
    while (changed-- > 0) {
        emit OnDrawBoard();
    }
}

std::optional<std::size_t> TpvxCustomBoard::ChooseMove(const TMoveList& matches) {
    TChoiceMoveForm form(window());
    for (const TMoveRecord& move : matches) {
        form.ListBox->addItem(QString::fromStdString(MovePathText(move)));
    }
    if (form.ShowModal() != mrOk || form.ListBox->currentRow() < 0) {
        return std::nullopt;
    }
    return form.ListBox->currentRow();
}

TpvxCustomBoard::TCursorKind TpvxCustomBoard::WantedCursor() const {
    switch (CursorState()) {
    case TCursorState::Busy:
        return displayThink_ && BoardMode() != TBoardMode::Setup ? TCursorKind::crPVXTHINK : TCursorKind::Default;
    case TCursorState::OverPiece:
        return stabCursor_ ? TCursorKind::Default : TCursorKind::crPVXCROSS;
    case TCursorState::PieceTaken:
        return TCursorKind::crPVXHAND;
    default:
        return TCursorKind::Default;
    }
}

void TpvxCustomBoard::UpdateCursor() {
    const TCursorKind kind = WantedCursor();
    if (std::exchange(cursorKind_, kind) == kind) {
        return;
    }
    if (kind == TCursorKind::Default) {
        unsetCursor();
        return;
    }
    const char* name = kind == TCursorKind::crPVXCROSS ? "cross" : kind == TCursorKind::crPVXHAND ? "hand" : "think";
    setCursor(SvgCursor(QString(":/board/cursors/%1.svg").arg(name)));
}
