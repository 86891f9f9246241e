// The files that lie beside the program.
#pragma once

#include <QDir>

class TProgramFolder {
public:
    explicit TProgramFolder(const QString& path) : folder_(path) {}

    QString Path() const { return folder_.absolutePath(); }
    QString SettingsFile() const { return folder_.absoluteFilePath("morvandel.ini"); }
    QString HelpPage() const { return folder_.absoluteFilePath("Help/morvandel.htm"); }

private:
    QDir folder_;
};
