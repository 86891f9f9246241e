// A fixture with a new database file of its own.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/data/DataSet.h"
#include "platform/sql/SqlConnection.h"
#include "support/Printers.h"

class TDatabaseTest : public testing::Test {
protected:
    TDatabaseTest() {
        db.Open(fileName, TSqlAccess::Create);
        db.ExecuteScript(R"(
            PRAGMA synchronous = OFF;
            CREATE TABLE GAME (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME VARCHAR(10), YEAR INTEGER DEFAULT 1900);
            CREATE TABLE MOVE (ID INTEGER PRIMARY KEY, GAME_ID INTEGER REFERENCES GAME ON DELETE CASCADE, NUM INTEGER);
            CREATE INDEX MOVE_INDEX ON MOVE (GAME_ID, NUM);)");
    }

    void AddGames(const QVariantList& names) {
        for (const QVariant& name : names)
            db.Execute("INSERT INTO GAME (NAME) VALUES (?)", {name});
    }

    // Games named "g1", "g2" and so on, with one move each.
    void AddManyGames(int count) {
        db.Execute(R"(WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?)
                      INSERT INTO GAME (NAME, YEAR) SELECT 'g' || I, I % 10 FROM N)",
                   {count});
        db.Execute("INSERT INTO MOVE (GAME_ID, NUM) SELECT ID, 1 FROM GAME");
    }

    // The field's text in every record, with commas between.
    static QString Column(TDataSet& dataSet, const QString& field) {
        QStringList texts;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            texts << dataSet.FieldByName(field)->Text();
        return texts.join(',');
    }

    const QTemporaryDir folder;
    const QString fileName = folder.filePath("игры.mdb");
    TSqlConnection db;
};
