// An ordered list of icons, any of which may be empty. An index outside the list throws.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class QIODevice;

namespace kit {

class TIconList : public QObject {
    Q_OBJECT

public:
    int Count() const { return int(entries_.size()); }
    QIcon Get(int index) const;
    QIcon operator[](int index) const { return Get(index); }
    // Finds the icon or a copy of it; -1 when there is none.
    int IndexOf(const QIcon& icon) const;

    // The index may be Count(), which appends.
    void Put(int index, const QIcon& icon);
    // Both return the new icon's index. A resource that does not exist gives an empty icon.
    int Add(const QIcon& icon);
    int AddResource(const QString& name);
    void Insert(int index, const QIcon& icon);
    void InsertResource(int index, const QString& name);
    void Delete(int index);
    void Clear();
    void Exchange(int first, int second);
    void Move(int from, int to);
    void Assign(const TIconList& source);
    void Assign(const QIcon& icon);

    // OnChange waits for the outermost EndUpdate.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    // A 32-bit count, then for each entry a 32-bit length and that many bytes of an icon file. Both throw EStreamError;
    // a failed load leaves the list as it was.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

signals:
    void OnChange();

protected:
    virtual void Changed();

private:
    struct TEntry {
        QIcon icon;
        QByteArray file;  // As it was loaded, so that saving loses nothing; empty for an icon from elsewhere.
    };

    QList<TEntry> entries_;
    int updateCount_ = 0;
};

}  // namespace kit
