#include "database/store/GameFile.h"

#include <limits>

#include <QFileInfo>

#include "database/store/MoveRows.h"
#include "engine/GameText.h"
#include "engine/Notation.h"
#include "engine/SetupText.h"
#include "platform/core/CodePage.h"
#include "platform/core/Files.h"
#include "platform/data/DataSet.h"

namespace {

constexpr int EntriesPerLine = 4;

constexpr struct {
    const char* Tag;
    const char* Field;
} ListedTags[] = {{"[Event:", "EVENT"}, {"[White:", "WHITE"}, {"[Black:", "BLACK"},   {"[Tournament:", "TOURNAMENT"},
                  {"[Tour:", "TOUR"},   {"[Place:", "PLACE"}, {"[Result:", "RESULT"}, {"[Date:", "DATE_TIME"}};

QByteArray ReadIfExists(const QString& fileName) {
    return QFileInfo::exists(fileName) ? ReadFile(fileName) : QByteArray();
}

bool IsTag(const QByteArray& line, const char* tag) {
    return IsTagLine({line.constData(), std::size_t(line.size())}, tag);
}

QString TagValue(const QByteArray& line) {
    return FromCp1251(line).section(':', 1).section(']', 0, 0).trimmed();
}

// Tags count only at the start of a line, so a value that stays on its own line cannot pass for one.
QString TagLine(const QString& name, QString value) {
    for (QChar& character : value) {
        if (character < u' ')
            character = u' ';
    }
    if (!FitsCp1251(value))
        throw EConvertError(QString("Текст \"%1\" содержит знаки, которые нельзя записать в файл партий").arg(value));
    return '[' + name + ": " + value + ']';
}

// Nothing for a game from the initial position.
QStringList SetupLines(const QString& startPosition) {
    if (startPosition.isEmpty())
        return {};
    const std::optional<TPosition> start = ParsePosition(startPosition.toStdString());
    if (!start)
        throw EConvertError(QString("Неверная начальная позиция: %1").arg(startPosition));
    if (*start == TPosition{GetInitialBoard(), TSide::White})
        return {};
    return {'[' + QString::fromStdString(BoardToSetupText(start->Cells)) + ']'};
}

QStringList HeaderLines(const TGameFileHeader& header) {
    return QStringList{TagLine("Tournament", header.Tournament),
                       TagLine("Place", header.Place),
                       TagLine("Date", header.Date == 0 ? QString() : DateOf(header.Date).toString("dd.MM.yyyy")),
                       TagLine("Tour", header.Tour.isEmpty() ? "0" : header.Tour),
                       TagLine("White", header.White),
                       TagLine("Black", header.Black)}
           << SetupLines(header.StartPosition) << TagLine("Result", header.ResultText);
}

QStringList MoveLines(const TMoveRows& rows) {
    QStringList lines(qsizetype(rows.size()) / EntriesPerLine + 1);
    for (qsizetype i = 0; const TMoveRow& row : rows)
        lines[i++ / EntriesPerLine] += MoveEntryText(row);
    return lines;
}

int LastEventNumberIn(const QByteArray& contents) {
    int number = 0;
    for (const QByteArray& line : contents.split('\n')) {
        if (!IsTag(line, "[Event"))
            continue;
        bool isNumber = false;
        number = TagValue(line).toInt(&isNumber);
        if (!isNumber || number == std::numeric_limits<int>::max())
            throw EConvertError(QString("Неверный номер партии в файле: %1").arg(FromCp1251(line).trimmed()));
    }
    return number;
}

void SetCell(TField& field, const QString& value) {
    try {
        field.SetAsString(value);
    } catch (const EConvertError&) {
        field.Clear();
    }
}

}  // namespace

QString GameResultText(int resultId) {
    return QStringList{"1 : 0", "0 : 1", "1/2 : 1/2"}.value(resultId - 1, "0 : 0");
}

void CheckGameFileHeader(const TGameFileHeader& header) {
    HeaderLines(header);
}

int AppendGameToFile(const QString& fileName, const TGameFileHeader& header, TDataSet& journal) {
    const QByteArray contents = ReadIfExists(fileName);
    const int number = LastEventNumberIn(contents) + 1;
    QStringList lines{"", TagLine("Event", QString::number(number))};
    TMoveRows rows = ReadMoveRows(journal);
    // The journal is empty until set-up ends, and only the empty half-move tells a reader that black begins.
    if (rows.empty() && header.StartPosition.endsWith('2'))
        rows.push_back({.MoveNum = 1, .White = {.Text = QString::fromUtf8(EmptyMoveText)}});
    lines << HeaderLines(header) << "" << MoveLines(rows);
    const QByteArray game = ToCp1251(lines.join("\r\n") + "\r\n");
    if (QFileInfo::exists(fileName))
        AppendToFile(fileName, game);
    else
        ReplaceFile(fileName, game);
    return number;
}

int LastEventNumber(const QString& fileName) {
    return LastEventNumberIn(ReadIfExists(fileName));
}

void ListGameFile(const QString& fileName, TDataSet& games) {
    const TControlsDisabled quiet(games);
    games.Cancel();
    for (games.Last(); !games.IsEmpty();)
        games.Delete();
    for (const QByteArray& line : ReadIfExists(fileName).split('\n')) {
        if (IsTag(line, "[Event:")) {
            // Explicitly, as Append would drop a row of which no cell could be read.
            if (games.Editing())
                games.Post();
            games.Append();
        }
        for (const auto& [tag, field] : ListedTags) {
            if (games.Editing() && IsTag(line, tag))
                SetCell(*games.FieldByName(field), TagValue(line));
        }
    }
    if (games.Editing())
        games.Post();
    games.First();
}
