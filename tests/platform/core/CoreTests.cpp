#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTemporaryDir>

#include "platform/core/CodePage.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"

TEST(CodePage, AgreesWithTheSystemsTableAndKeepsEveryByte) {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.append(char(byte));

    EXPECT_EQ(FromCp1251(bytes), QString(QStringDecoder("windows-1251").decode(bytes)));
    EXPECT_EQ(ToCp1251(FromCp1251(bytes)), bytes);
}

TEST(CodePage, TellsWhatItCannotHold) {
    EXPECT_TRUE(FitsCp1251(u"Ёлка №1"));
    EXPECT_FALSE(FitsCp1251(u"Müller"));
    EXPECT_EQ(ToCp1251(u"Müller"), "M?ller");
}

TEST(DateTime, CountsDaysFromTheEndOf1899) {
    const struct {
        QDate date;
        QTime time;
        TDateTime value;
    } cases[] = {{{1899, 12, 30}, {0, 0}, 0}, {{1996, 1, 1}, {18, 0}, 35065.75}, {{1899, 12, 29}, {6, 0}, -1.25}};

    for (const auto& [date, time, value] : cases) {
        EXPECT_EQ(ToDateTime(date, time), value);
        EXPECT_EQ(DateOf(value), date);
        EXPECT_EQ(TimeOf(value), time);
    }
    EXPECT_FALSE(DateOf(1e300).isValid());
}

TEST(Files, AreReplacedWholeAndFailuresAreThrown) {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("партия.txt");
    EXPECT_THROW(ReadFile(fileName), EStreamError);

    ReplaceFile(fileName, "a long first text");
    ReplaceFile(fileName, "short");
    EXPECT_EQ(ReadFile(fileName), "short");
    EXPECT_THROW(ReplaceFile(folder.filePath("missing/file"), "text"), EStreamError);
}
