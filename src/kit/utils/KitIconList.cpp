#include "kit/utils/KitIconList.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "platform/core/Exception.h"

namespace kit {

namespace {

constexpr int NumberSize = sizeof(qint32);
constexpr int LargestSide = 256;  // Of a picture in an icon file.
constexpr int UsualSide = 32;
constexpr int MostPictures = 32;  // No real icon comes in more sizes and colour depths.

void CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw Exception(QString("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void Fail(const char* method, const char* reason) {
    throw EStreamError(QString("TIconList.%1: %2").arg(method, reason));
}

QIcon ResourceIcon(const QString& name) {
    return QFile::exists(name) ? QIcon(name) : QIcon();
}

QByteArray ReadBytes(QIODevice& stream, qint32 count) {
    const QByteArray bytes = count >= 0 && count <= stream.bytesAvailable() ? stream.read(count) : QByteArray();
    if (bytes.size() != count)
        Fail("LoadFromStream", "the data are incomplete");
    return bytes;
}

qint32 ReadNumber(QIODevice& stream) {
    return qFromLittleEndian<qint32>(ReadBytes(stream, NumberSize).constData());
}

QByteArray NumberBytes(qsizetype number) {
    QByteArray bytes(NumberSize, 0);
    qToLittleEndian(qint32(number), bytes.data());
    return bytes;
}

QIcon Decode(QByteArray file) {
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int i = 0; i < std::min(reader.imageCount(), MostPictures) && reader.jumpToImage(i); ++i) {
        const QImage picture = reader.read();
        if (picture.isNull() || std::max(picture.width(), picture.height()) > LargestSide)
            Fail("LoadFromStream", "an icon is damaged");
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    if (icon.isNull())
        Fail("LoadFromStream", "an icon is damaged");
    return icon;
}

QByteArray Encode(const QIcon& icon) {
    if (icon.isNull())
        return {};
    const int side = icon.availableSizes().isEmpty() ? UsualSide : LargestSide;  // A drawing has no size of its own.
    QBuffer buffer;
    if (!icon.pixmap({side, side}, 1.0).save(&buffer, "ico"))
        Fail("SaveToStream", "an icon has no picture");
    return buffer.data();
}

}  // namespace

QIcon TIconList::Get(int index) const {
    CheckIndex(index, Count());
    return entries_[index].icon;
}

int TIconList::IndexOf(const QIcon& icon) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const TEntry& entry) { return entry.icon.cacheKey() == icon.cacheKey(); });
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

void TIconList::Put(int index, const QIcon& icon) {
    CheckIndex(index, Count() + 1);
    if (index == Count())
        entries_.emplaceBack();
    entries_[index] = {icon, {}};
    Changed();
}

int TIconList::Add(const QIcon& icon) {
    const int index = Count();
    Insert(index, icon);
    return index;
}

int TIconList::AddResource(const QString& name) {
    return Add(ResourceIcon(name));
}

void TIconList::Insert(int index, const QIcon& icon) {
    CheckIndex(index, Count() + 1);
    entries_.insert(index, {icon, {}});
    Changed();
}

void TIconList::InsertResource(int index, const QString& name) {
    Insert(index, ResourceIcon(name));
}

void TIconList::Delete(int index) {
    CheckIndex(index, Count());
    entries_.removeAt(index);
    Changed();
}

void TIconList::Clear() {
    entries_.clear();
    Changed();
}

void TIconList::Exchange(int first, int second) {
    CheckIndex(first, Count());
    CheckIndex(second, Count());
    entries_.swapItemsAt(first, second);
    Changed();
}

void TIconList::Move(int from, int to) {
    CheckIndex(from, Count());
    CheckIndex(to, Count());
    entries_.move(from, to);
    Changed();
}

void TIconList::Assign(const TIconList& source) {
    entries_ = source.entries_;
    Changed();
}

void TIconList::Assign(const QIcon& icon) {
    entries_ = {TEntry{icon, {}}};
    Changed();
}

void TIconList::EndUpdate() {
    Q_ASSERT(updateCount_ > 0);
    if (--updateCount_ == 0)
        Changed();
}

void TIconList::Changed() {
    if (updateCount_ == 0)
        emit OnChange();
}

void TIconList::LoadFromStream(QIODevice& stream) {
    const qint32 count = ReadNumber(stream);
    if (count < 0 || count > stream.bytesAvailable() / NumberSize)
        Fail("LoadFromStream", "the data are incomplete");
    QList<TEntry> loaded;
    for (int i = 0; i < count; ++i) {
        const QByteArray file = ReadBytes(stream, ReadNumber(stream));
        loaded.append({file.isEmpty() ? QIcon() : Decode(file), file});
    }
    entries_ = loaded;
    Changed();
}

void TIconList::SaveToStream(QIODevice& stream) const {
    QByteArray bytes = NumberBytes(Count());
    for (const TEntry& entry : entries_) {
        const QByteArray file = entry.file.isEmpty() ? Encode(entry.icon) : entry.file;
        bytes += NumberBytes(file.size()) + file;
    }
    if (stream.write(bytes) != bytes.size())
        Fail("SaveToStream", "the data cannot be written");
}

}  // namespace kit
