// The text of a settings file, indexed by section and key. Lines that are not changed come back as they were read,
// comments and rubbish included. Of two sections or keys with one name the first counts.
#pragma once

#include <optional>
#include <vector>

#include <QHash>
#include <QStringList>

class TIniText {
public:
    explicit TIniText(QStringView text = {});

    // What follows the "=", without the blanks around it.
    std::optional<QString> Find(const QString& section, const QString& key) const;
    // A new key goes to the end of its section, a new section to the end of the text.
    void Set(const QString& section, const QString& key, const QString& value);
    void Erase(const QString& section);

    // Every line ends with CR LF.
    QString Text() const;

private:
    struct TSection {
        QString id;
        QStringList lines;  // The heading first.
        QHash<QString, qsizetype> lineOfKey;
    };

    void AddLine(const QString& line);

    std::vector<TSection> sections_;  // The first holds the lines before any heading.
    QHash<QString, size_t> indexOfSection_;
};
