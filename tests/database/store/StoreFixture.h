// The data module over a copy of the database in a folder of its own, with a journal to save from.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "database-builder/PlayedLine.h"
#include "database/store/DMBoardFrm.h"
#include "kit/data/KitMemoryData.h"

// "W: A1, KC3  B: H8"
TPosition SetUpPosition(const char* pieces, TSide side);
TPlayedLine LineOf(const QString& moves);
// Opens it with the fields of the list of a game file's games.
void OpenGameList(kit::TKitMemoryData& games);

// White to move has two captures, both written e5:h2.
inline constexpr const char* TwinCaptures = "000000003000002033000003000000001";

class TStoreFixture : public testing::Test {
protected:
    // The book is empty.
    TStoreFixture();

    void Open();
    // Replaces the journal's game.
    void Write(const TMoveRows& rows);
    // The whole way of a save dialog, from opening to closing.
    void Save(const TPlayedLine& line, bool saveDB, bool saveDebut, const TGameDetails& details = {});

    // Each row as its values with "|" between them.
    QStringList Rows(const QString& sql);
    int Count(const QString& table);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("morvandel.mdb");
    kit::TKitMemoryData journal;
    std::optional<TdmBoard> dm;
};
