#include <QDir>
#include <QScopeGuard>

#include "app/MainFormFixture.h"
#include "platform/core/Files.h"
#include "support/VelaMessages.h"

namespace {

using MainLanguage = TMainFormFixture;

TEST_F(MainLanguage, TheProgramStartsWithAnyLanguageFileInTheCurrentFolder) {
    const auto back = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    QDir::setCurrent(directory.path());
    TVelaMessages messages;
    const QByteArray header = QByteArray::fromHex("0c00") + "VelaMultiLNG" + QByteArray::fromHex("00 0100 0200") +
                              "ru" + QByteArray(1 + 2 + 64, '\0');
    const struct {
        QByteArray file;
        QString language;
        int errors;
    } cases[] = {{header, "ru", 0}, {header.chopped(1), "", 1}, {"no language file", "", 1}};
    for (const auto& [file, language, errors] : cases) {
        ReplaceFile("morvandel.lng", file);
        Start();
        EXPECT_EQ(form->MainLNG.LangName(), language);
        EXPECT_EQ(messages.Take().size(), errors);
    }
}

}  // namespace
