#include "platform/core/IniText.h"

namespace {

QString Id(QStringView name) {
    return name.trimmed().toString().toCaseFolded();
}

// A line break would end the entry and let the rest of the text pose as other keys or sections.
QString OneLine(QString text) {
    return text.replace('\r', ' ').replace('\n', ' ');
}

}  // namespace

TIniText::TIniText(QStringView text) : sections_(1) {
    if (text.isEmpty())
        return;
    if (text.endsWith('\n'))
        text.chop(1);
    for (const QStringView line : text.tokenize(u'\n'))
        AddLine((line.endsWith('\r') ? line.chopped(1) : line).toString());
}

void TIniText::AddLine(const QString& line) {
    const QStringView content = QStringView(line).trimmed();
    if (const qsizetype end = content.lastIndexOf(']'); content.startsWith('[') && end > 0) {
        const QString id = Id(content.sliced(1, end - 1));
        if (!indexOfSection_.contains(id))
            indexOfSection_.insert(id, sections_.size());
        sections_.push_back({id, {line}, {}});
        return;
    }
    TSection& section = sections_.back();
    if (const qsizetype equals = content.indexOf('='); equals >= 0 && !content.startsWith(';')) {
        const QString id = Id(content.first(equals));
        if (!section.lineOfKey.contains(id))
            section.lineOfKey.insert(id, section.lines.size());
    }
    section.lines << line;
}

std::optional<QString> TIniText::Find(const QString& section, const QString& key) const {
    const TSection& found = sections_[indexOfSection_.value(Id(section))];
    const qsizetype index = found.lineOfKey.value(Id(key), -1);
    if (&found == &sections_.front() || index < 0)
        return std::nullopt;
    const QString& line = found.lines[index];
    return line.sliced(line.indexOf('=') + 1).trimmed();
}

void TIniText::Set(const QString& section, const QString& key, const QString& value) {
    const QString name = OneLine(section).trimmed();
    if (!indexOfSection_.contains(Id(name)))
        AddLine('[' + name + ']');
    TSection& found = sections_[indexOfSection_.value(Id(name))];

    if (const qsizetype index = found.lineOfKey.value(Id(key), -1); index >= 0) {
        QString& line = found.lines[index];
        line = line.first(line.indexOf('=') + 1) + OneLine(value);
        return;
    }
    // Empty lines that set the next section apart stay at the end.
    qsizetype end = found.lines.size();
    while (found.lines[end - 1].trimmed().isEmpty())
        --end;
    found.lines.insert(end, OneLine(key.trimmed() + '=' + value));
    found.lineOfKey.insert(Id(key), end);
}

void TIniText::Erase(const QString& section) {
    const QString id = Id(section);
    if (!indexOfSection_.remove(id))
        return;
    // Emptied and not removed, so that the indices of the others hold.
    for (size_t i = 1; i < sections_.size(); ++i) {
        if (sections_[i].id == id)
            sections_[i] = {};
    }
}

QString TIniText::Text() const {
    QString text;
    for (const TSection& section : sections_) {
        for (const QString& line : section.lines)
            text += line + "\r\n";
    }
    return text;
}
