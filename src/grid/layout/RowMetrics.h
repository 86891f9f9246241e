// The arithmetic of a data grid's rows: how tall they are, and how many records have room above the footers.
#pragma once

class QFont;

namespace grid {

struct TLineMetrics {
    int height = 0;
    // Between two lines, and above the capitals within one.
    int externalLeading = 0;
    int internalLeading = 0;

    static TLineMetrics Of(const QFont& font);
};

// A row's height as the properties give it: so many lines and so many pixels.
struct TRowSize {
    int lines = 0;
    int pixels = 0;

    bool operator==(const TRowSize&) const = default;
};

// `padding` is the room around the one line that a row has by default.
int DataRowHeight(const TLineMetrics& line, TRowSize size, int padding);
// The whole number of lines, at least one, that comes nearest to a row's height.
int NearestLineCount(const TLineMetrics& line, int rowHeight, int padding);
bool HoldsSeveralLines(const TLineMetrics& line, int rowHeight, int textMargin);

// The room below the title row.
struct TRowRoom {
    int height = 0;
    // Of one row with its line.
    int pitch = 1;
    int footerRows = 0;
    // Under each row; the last one may fall outside the room.
    int lineWidth = 0;

    // At least 1.
    int RecordCapacity() const;
    // The height of the empty row that pushes the footers down to the edge.
    int SpacerHeight(int dataRows) const;
};

}  // namespace grid
