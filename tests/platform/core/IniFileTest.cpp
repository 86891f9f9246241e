#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/RegIniFile.h"

namespace {

class IniFile : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString name = folder.filePath("settings.ini");
};

TEST_F(IniFile, WritesCodePage1251AndChangesOnlyWhatItIsToldTo) {
    ReplaceFile(name, "; note\n[Main]\nodd line\nwidth = 1\nOther=\x98\n\n[Old]\na=1\n[Last]\nb=2\n[OLD]\nc=3");
    TIniFile ini(name);
    ini.WriteInteger("MAIN", "Width", -5);
    ini.WriteString("main", "NormPos(1024x768)", "Ход");
    ini.EraseSection("old");
    ini.WriteBool("Old", "d", true);
    ini.WriteString("Old", "e", "x\r\n[Main]");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(name),
              "; note\r\n[Main]\r\nodd line\r\nwidth =-5\r\nOther=\x98\r\nNormPos(1024x768)=\xD5\xEE\xE4\r\n\r\n"
              "[Last]\r\nb=2\r\n[Old]\r\nd=1\r\ne=x  [Main]\r\n");
}

TEST_F(IniFile, ReadsValuesOrTheDefault) {
    ReplaceFile(name,
                "lost=1\r\n [ \xD5\xEE\xE4 ] \r\n a = b=c \r\nA=second\r\nempty=\r\n;off=1\r\nq='x'\r\nhalf=\"x\r\n"
                "n=12\r\nbad=12x\r\nhuge=99999999999\r\nred=$0000Ff\r\nall=$FFFFFFFF\r\nless=-$10\r\n"
                "wide=$100000000\r\nnone=$\r\n");
    const TIniFile ini(name);
    const std::pair<const char*, const char*> cases[] = {{"A", "b=c"}, {"empty", ""},   {";off", "?"},
                                                         {"q", "x"},   {"half", "\"x"}, {"lost", "?"}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(ini.ReadString("хОД", key, "?"), value) << key;
    EXPECT_EQ(ini.ReadString("none", "lost", "?"), "?");
    EXPECT_EQ(ini.ReadInteger("Ход", "n", 7), 12);
    EXPECT_EQ(ini.ReadInteger("Ход", "bad", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Ход", "huge", 7), 7);
    const std::pair<const char*, int> hexadecimal[] = {
        {"red", 255}, {"all", -1}, {"less", -16}, {"wide", 7}, {"none", 7}};
    for (const auto& [key, value] : hexadecimal)
        EXPECT_EQ(ini.ReadInteger("Ход", key, 7), value) << key;
}

TEST_F(IniFile, TwoWritersKeepEachOthersChanges) {
    TIniFile first(name), second(name);
    first.WriteInteger("A", "x", 1);
    second.WriteInteger("B", "y", 2);
    EXPECT_FALSE(QFile::exists(name));
    second.UpdateFile();
    first.UpdateFile();
    EXPECT_EQ(ReadFile(name), "[B]\r\ny=2\r\n[A]\r\nx=1\r\n");
}

TEST_F(IniFile, FullDiskLeavesTheOldFileWhole) {
    ReplaceFile(name, "[A]\r\nx=1\r\n");
    TIniFile ini(name);
    ini.WriteString("A", "x", QString(200, 'y'));
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto lift = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        const rlimit tight{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_THROW(ini.UpdateFile(), EStreamError);
    }
    EXPECT_EQ(ReadFile(name), "[A]\r\nx=1\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"settings.ini"});
}

TEST_F(IniFile, RubbishReadsAsEmptyAndTakesNewSettings) {
    QByteArray noise;
    for (int i = 0; i < 70'000; ++i)
        noise += char(i * 7919 % 251);
    const QByteArray entry = "[A]\nx=2\n";
    for (const QByteArray& contents :
         QByteArrayList{noise, "[\n]\n[]\n=\n[A", entry.repeated(100'000), entry + QByteArray(3 << 20, ' ')}) {
        ReplaceFile(name, contents);
        TIniFile ini(name);
        EXPECT_EQ(ini.ReadInteger("A", "x", 7), 7);
        ini.WriteInteger("A", "x", 1);
        ini.UpdateFile();
        EXPECT_EQ(TIniFile(name).ReadInteger("A", "x", 7), 1);
    }
    EXPECT_FALSE(TIniFile("/dev/zero").Find("A", "x"));
}

TEST_F(IniFile, AFileTooLargeToReadIsKeptBesideTheNewOne) {
    const QByteArray manyLines = QByteArray("[A]\nx=2\n").repeated(100'000), manyBytes(3 << 20, ';');
    for (const QByteArray& contents : {manyLines, manyBytes}) {
        ReplaceFile(name, contents);
        TIniFile ini(name);
        ini.WriteInteger("A", "x", 1);
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadFile(name), "[A]\r\nx=1\r\n");
    EXPECT_TRUE(ReadFile(name + ".bad") == manyLines);
    EXPECT_TRUE(ReadFile(name + ".bad.bad") == manyBytes);
}

TEST(RegIniFile, KeepsSectionsApartAndIgnoresCase) {
    const QString path = "Software\\RegIniFileTest";
    {
        TRegIniFile registry(path);
        registry.WriteString("Main", "a/b", "'Ход', 2");
        registry.WriteString("Main", "a\\b", "");
        registry.WriteInteger("Gone", "x", 1);
        registry.EraseSection("GONE");
        registry.EraseSection("");
        registry.UpdateFile();
    }
    TRegIniFile registry(path.toUpper(), TRegistryRoot::CurrentUser, true);
    EXPECT_EQ(registry.ReadString("MAIN", "A/B"), "'Ход', 2");
    EXPECT_EQ(registry.ReadString("Main", "a\\b", "?"), "");
    EXPECT_FALSE(registry.Find("Gone", "x"));
    EXPECT_THROW(registry.WriteInteger("Main", "x", 1), EStreamError);
    EXPECT_FALSE(TRegIniFile(path, TRegistryRoot::LocalMachine, true).Find("Main", "a/b"));
}

}  // namespace
