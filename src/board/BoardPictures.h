// The pictures of the pieces and squares, in three styles.
#pragma once

class QObject;
class TImageList;

enum class TPieceStyle { Side, Top, Classic };

// Where the board looks for each picture in its image list.
enum class TBoardImage { WhiteMan, WhiteKing, BlackMan, BlackKing, LightSquare, DarkSquare };

// For squares of `size` pixels. The list belongs to `owner`.
TImageList* CreateBoardImages(TPieceStyle style, int size, QObject& owner);
