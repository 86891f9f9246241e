// The draughts board: a widget that shows a game and lets it be played. It is the front of a TGameController, which
// holds the rules of play, and of a TBoardView, which holds the look.
//
// No operation waits for an animation, a pause or the engine. A command that is given from inside one of the events is
// carried out when the operation that fired the event is complete. An exception from an event's handler reaches the
// application's handler afterwards, and the game goes on. No handler may destroy the board.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QTimer>

#include "board/BoardView.h"
#include "board/GameController.h"
#include "board/GameHost.h"
#include "board/GameLoader.h"
#include "board/Modes.h"
#include "board/pvxPanel.h"
#include "platform/core/DateTime.h"

class TStringGrid;

// `positionList` has the position after each legal move. `numPosition` comes as 0, which lets the engine search; the
// handler may set it to the number, from 1, of the move to play.
using TSearchEvent =
    std::function<void(int moveCount, const QString& startBoard, const QStringList& positionList, int& numPosition)>;

struct TPieceCounts {
    int WhiteMen = 0;
    int WhiteKings = 0;
    int BlackMen = 0;
    int BlackKings = 0;

    bool operator==(const TPieceCounts&) const = default;
};

class TpvxCustomBoard : public TPVXCustomPanel, private TGameHost {
    Q_OBJECT

public:
    explicit TpvxCustomBoard(QWidget* parent = nullptr);

    // The game.

    const TBoardCells& Cells() const { return controller_.Position().Cells; }
    TSide SideToMove() const { return controller_.Position().Side; }
    int MoveNumber() const { return controller_.Game().MoveNumber(); }
    const TMoveRecord& CurrentMove() const { return controller_.CurrentMove(); }
    // It includes the half-moves that were taken back: the first MadeCount() are on the board.
    const THistory& History() const { return controller_.Game().History(); }
    int MadeCount() const { return controller_.Game().MadeCount(); }
    TGameMode GameMode() const { return controller_.GameMode(); }
    TBoardMode BoardMode() const { return controller_.BoardMode(); }
    TCursorState CursorState() const { return controller_.CursorState(); }
    bool Thinking() const { return controller_.Computer().Thinking(); }
    // True during the events for the moves of a game that is being loaded.
    bool Loading() const { return controller_.Loading(); }
    // A move is being shown; one that is being taken back is reported when its pieces are back.
    bool Animating() const { return controller_.Animating(); }
    TDateTime WhiteTime() const { return controller_.Clocks().Time(TSide::White); }
    TDateTime BlackTime() const { return controller_.Clocks().Time(TSide::Black); }
    TPieceCounts CountPieces() const;
    // Both in the stored form of 33 characters; the start is empty for a new game from the initial position.
    QString GetPositionText() const;
    QString GetStartPositionText() const;
    // The position after the whole history, with the half-moves that were taken back.
    QString GetFinalPositionText() const;

    // In set-up mode this only stores the mode, for the Play that follows.
    void SetGameMode(TGameMode mode) { controller_.SetGameMode(mode); }
    void SetBoardMode(TBoardMode mode) { controller_.SetBoardMode(mode); }
    // These three are for set-up mode; at any other time a changed position begins a new history.
    void SetSideToMove(TSide side);
    void EmptyBoard();
    void StartBoard();

    void Play(bool newGame) { controller_.Play(newGame); }
    void StopGame() { controller_.StopGame(); }
    void MoveNow() { controller_.MoveNow(); }
    void MoveNext() { controller_.MoveNext(); }
    void MovePrev() { controller_.MovePrev(); }
    void MoveRepeat() { controller_.MoveRepeat(); }

    // Loads the game for two humans and stands at its start. When a move is not legal, the moves before it are loaded
    // and the result tells which it was. An empty `startPos` is the initial position; a malformed one throws
    // EConvertError and changes nothing. `positions` tells apart captures that share a text: it has the position before
    // each half-move, white's and black's for every move number (any text for " ... "), and may end with the final one.
    std::optional<TLoadStop> LoadGame(const QString& gameText, const QString& startPos,
                                      const QStringList& positions = {});
    // Games count from 1. A missing file changes nothing; one that cannot be read throws EStreamError.
    std::optional<TLoadStop> LoadGameFromFile(const QString& fileName, int gameNo);

    // The engine.

    // 0 switches pondering off.
    void SetHashSize(int entries) { controller_.SetHashSize(entries); }
    int HashSize() const { return Engine().HashSize(); }
    QString GetBestMoveText() const;
    int GetDepth() const { return Engine().ThinkState().SearchDepth; }
    std::uint64_t GetCount() const { return Engine().NodeCount(); }
    int GetValue() const { return Engine().ThinkState().BestScore; }
    // Reads from the endgame tables, of which the engine itself makes none.
    int GetDBCount() const { return 0; }
    // The human's possible replies and the answers prepared for them.
    void FillAnalysisGrid(TStringGrid* grid) const;

    // The properties.

    TColor WhiteDamColor() const { return view_.WhiteDamColor; }
    void SetWhiteDamColor(TColor color) { Change(view_.WhiteDamColor, color); }
    TColor BlackDamColor() const { return view_.BlackDamColor; }
    void SetBlackDamColor(TColor color) { Change(view_.BlackDamColor, color); }
    TColor WhiteFieldColor() const { return view_.WhiteFieldColor; }
    void SetWhiteFieldColor(TColor color) { Change(view_.WhiteFieldColor, color); }
    TColor BlackFieldColor() const { return view_.BlackFieldColor; }
    void SetBlackFieldColor(TColor color) { Change(view_.BlackFieldColor, color); }
    TColor RectColor() const { return view_.RectColor; }
    void SetRectColor(TColor color) { Change(view_.RectColor, color); }
    bool UseColorField() const { return view_.UseColorField; }
    void SetUseColorField(bool use) { Change(view_.UseColorField, use); }
    bool ShowNotation() const { return view_.ShowNotation; }
    void SetShowNotation(bool show) { Change(view_.ShowNotation, show); }
    bool ShowRect() const { return view_.ShowRect; }
    void SetShowRect(bool show) { Change(view_.ShowRect, show); }
    bool ShowSizeGrip() const { return view_.ShowSizeGrip; }
    void SetShowSizeGrip(bool show) { Change(view_.ShowSizeGrip, show); }
    bool Invert() const { return view_.Invert; }
    void SetInvert(bool invert) { Change(view_.Invert, invert); }

    // Not owned. Another list sets FieldLen and resizes the board.
    TImageList* ImageList() const { return view_.ImageList; }
    void SetImageList(TImageList* images);
    int FieldLen() const { return view_.FieldLen; }
    void SetFieldLen(int pixels);
    int NoteWidth() const { return view_.NoteWidth; }
    void SetNoteWidth(int pixels);

    bool DisplayThink() const { return displayThink_; }
    void SetDisplayThink(bool display);
    bool StabCursor() const { return stabCursor_; }
    void SetStabCursor(bool stable);

    // Both in milliseconds: a step of an animation, and the pause after an undo or redo.
    int DrawDelay() const { return drawDelay_; }
    void SetDrawDelay(int milliseconds);
    int UndoDelay() const { return controller_.UndoDelay(); }
    void SetUndoDelay(int milliseconds) { controller_.SetUndoDelay(qMax(milliseconds, 0)); }
    // In seconds; 0 plays as 1.
    int TimeOnMove() const { return controller_.Computer().TimeControl().TimeOnMove(); }
    void SetTimeOnMove(int seconds) { controller_.SetTimeOnMove(qMax(seconds, 0)); }

    // For the moves window, which shows a move by its mark; the board only holds them.
    TFont* DBUserFont() { return &dbUserFont_; }
    void SetDBUserFont(const TFont& font) { dbUserFont_ = font; }
    TFont* DBUnknownFont() { return &dbUnknownFont_; }
    void SetDBUnknownFont(const TFont& font) { dbUnknownFont_ = font; }
    TFont* DBGoodFont() { return &dbGoodFont_; }
    void SetDBGoodFont(const TFont& font) { dbGoodFont_ = font; }
    TFont* DBBadFont() { return &dbBadFont_; }
    void SetDBBadFont(const TFont& font) { dbBadFont_ = font; }
    TFont* DBWinFont() { return &dbWinFont_; }
    void SetDBWinFont(const TFont& font) { dbWinFont_ = font; }
    TFont* DBLoseFont() { return &dbLoseFont_; }
    void SetDBLoseFont(const TFont& font) { dbLoseFont_ = font; }

    // Before each move of the computer.
    TSearchEvent OnSearchPosition;

signals:
    // A half-move is about to be made or made again (`next`), or has been taken back (`prev`). `position` is the one
    // before it, `color` 1 for white and 2 for black. The modes are still those from before.
    void OnSaveMove(const QString& move, const QString& position, int moveNum, int color, bool prev, bool next,
                    bool& fromDB, int& score);
    // The history has lost all but its first half-moves (" ... " counts as one). None is kept by a new game, by loading
    // and on entering or leaving set-up mode; otherwise this comes before OnSaveMove of a move that replaces another,
    // possibly one with the same text.
    void OnHistoryCut(int keptHalfMoves);
    // A move has been shown, unless it ended the game. `board` has the 32 squares.
    void OnBoardChange(const QString& board, bool hitMove);
    // A dark square has changed, or has been painted.
    void OnDrawBoard();
    // The side to move has no move. BoardMode still tells whose turn it was.
    void OnGameOver();
    // Ten times a second while the human or the computer is to move.
    void OnTimer();

protected:
    void Paint(QPainter& painter) override;
    virtual void DrawBoard(QPainter& painter);
    virtual void DrawField(QPainter& painter, TCellCode piece, const QRect& rect);
    virtual void DrawFrame(QPainter& painter);

    TAnimationSteps AnimateMove(const TMoveRecord& move) override;
    TAnimationSteps AnimateUndo(const TMoveRecord& move) override;
    void SaveMove(const THistoryRecord& record, int moveNumber, bool prev, bool next) override;
    void DoSearchPosition(const TMoveList& legalMoves, int& numPosition) override;
    void DoBoardChange() override;
    void DoTimer() override { emit OnTimer(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class TCursorKind { Default, crPVXCROSS, crPVXHAND, crPVXTHINK };

    void StartClock() override;
    void Wait(int milliseconds) override { waitTimer_.start(milliseconds); }
    void ReportFailure(std::exception_ptr failure) override;
    void Refresh() override;
    std::optional<std::size_t> ChooseMove(const TMoveList& matches) override;
    void DoHistoryCut(int keptHalfMoves) override { emit OnHistoryCut(keptHalfMoves); }
    void DoGameOver() override { emit OnGameOver(); }

    const TEngine& Engine() const { return controller_.Computer().Engine(); }
    std::optional<TLoadStop> Load(const TLoadedGame& game);
    void FitToSquares();
    int HoverCell(QPoint point) const { return view_.PointInBoard(point) ? view_.CellAt(point) : 0; }
    TCursorKind WantedCursor() const;
    void UpdateCursor();

    TBoardView view_;
    TBoardCells drawnCells_ = GetInitialBoard();
    TCursorKind cursorKind_ = TCursorKind::Default;
    bool displayThink_ = true;
    bool stabCursor_ = false;
    int drawDelay_ = 100;
    TFont dbUserFont_, dbUnknownFont_, dbGoodFont_, dbBadFont_, dbWinFont_, dbLoseFont_;
    std::optional<QPoint> gripPoint_;  // Where the board is held while it is dragged.
    std::exception_ptr failure_;       // Waiting to be shown.
    QTimer clockTimer_;
    QTimer waitTimer_;
    TGameController controller_;
};

// The board with its properties published, for the settings file to find by name.
class TpvxBoard : public TpvxCustomBoard {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(TPVXCustomPanel::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TPVXCustomPanel::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(TColor HighLightColor READ HighLightColor WRITE SetHighLightColor)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(TColor WhiteDamColor READ WhiteDamColor WRITE SetWhiteDamColor)
    Q_PROPERTY(TColor BlackDamColor READ BlackDamColor WRITE SetBlackDamColor)
    Q_PROPERTY(TColor WhiteFieldColor READ WhiteFieldColor WRITE SetWhiteFieldColor)
    Q_PROPERTY(TColor BlackFieldColor READ BlackFieldColor WRITE SetBlackFieldColor)
    Q_PROPERTY(bool UseColorField READ UseColorField WRITE SetUseColorField)
    Q_PROPERTY(TImageList* ImageList READ ImageList WRITE SetImageList)
    Q_PROPERTY(int FieldLen READ FieldLen WRITE SetFieldLen)
    Q_PROPERTY(int NoteWidth READ NoteWidth WRITE SetNoteWidth)
    Q_PROPERTY(bool ShowNotation READ ShowNotation WRITE SetShowNotation)
    Q_PROPERTY(bool ShowRect READ ShowRect WRITE SetShowRect)
    Q_PROPERTY(TColor RectColor READ RectColor WRITE SetRectColor)
    Q_PROPERTY(bool ShowSizeGrip READ ShowSizeGrip WRITE SetShowSizeGrip)
    Q_PROPERTY(bool Invert READ Invert WRITE SetInvert)
    Q_PROPERTY(bool DisplayThink READ DisplayThink WRITE SetDisplayThink)
    Q_PROPERTY(bool StabCursor READ StabCursor WRITE SetStabCursor)
    Q_PROPERTY(int DrawDelay READ DrawDelay WRITE SetDrawDelay)
    Q_PROPERTY(int UndoDelay READ UndoDelay WRITE SetUndoDelay)
    Q_PROPERTY(int TimeOnMove READ TimeOnMove WRITE SetTimeOnMove)
    Q_PROPERTY(TFont* DBUserFont READ DBUserFont)
    Q_PROPERTY(TFont* DBUnknownFont READ DBUnknownFont)
    Q_PROPERTY(TFont* DBGoodFont READ DBGoodFont)
    Q_PROPERTY(TFont* DBBadFont READ DBBadFont)
    Q_PROPERTY(TFont* DBWinFont READ DBWinFont)
    Q_PROPERTY(TFont* DBLoseFont READ DBLoseFont)

public:
    using TpvxCustomBoard::TpvxCustomBoard;
};
