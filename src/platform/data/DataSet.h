// A table of records with one current record. Navigation, editing and the notification of controls are all here; a
// derived class supplies only the storage, of which nothing but the current record is held. Failures throw
// EDatabaseError.
#pragma once

#include <functional>

#include <QList>
#include <QObject>

#include "platform/data/FieldSet.h"

class TDataLink;
class TDataSource;
class TRecordKey;

class TDataSet : public QObject {
    Q_OBJECT

public:
    ~TDataSet() override;

    // Fields are added while the data set is closed. When there are none, opening makes them from the storage: these
    // are the default fields, and closing destroys them.
    TField& AddField(const TFieldDef& def) { return NewField(def, fkData); }
    void AddFields(std::initializer_list<TFieldDef> defs);
    // Gets its value in OnCalcFields.
    TField& AddCalculatedField(const TFieldDef& def) { return NewField(def, fkCalculated); }
    TField& AddLookupField(const TFieldDef& def, const TLookupDef& lookup) { return NewField(def, fkLookup, lookup); }
    bool DefaultFields() const { return defaultFields_; }

    // The children of an object field are among them, at first right after it.
    const QList<TField*>& Fields() const { return fields_.All(); }
    int FieldCount() const { return int(Fields().size()); }
    // Names are matched without regard to case. FindField gives null where FieldByName throws.
    TField* FindField(const QString& name) const { return fields_.Find(name); }
    TField* FieldByName(const QString& name) const { return fields_.ByName(name); }
    // Here and below `names` are separated by ";", and the value of several fields is a QVariantList.
    QList<TField*> FieldList(const QString& names) const { return fields_.List(names); }
    QVariant FieldValues(const QString& names) const { return fields_.Values(names); }
    void SetFieldValues(const QString& names, const QVariant& values) { fields_.SetValues(names, values); }
    // Whether a grid shows an object field as one column that can be expanded, or its children as plain columns.
    bool ObjectView() const { return objectView_; }
    void SetObjectView(bool on);

    void Open();
    // Drops an edit that is not posted.
    void Close();
    void SetActive(bool active) { active ? Open() : Close(); }
    bool Active() const { return state_ != dsInactive; }
    TDataSetState State() const { return state_; }
    bool Editing() const { return state_ == dsEdit || state_ == dsInsert; }
    // Reads the records anew and stays on the current one, or near its place when it is gone.
    void Refresh();

    // Every move first ends an edit, as CheckBrowseMode does.
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Returns the distance really moved.
    int MoveBy(int distance);
    // True after First (Last, Append) and after a move that ran into that end; both are true when there is no record.
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return !current_.Id && state_ != dsInsert; }

    int RecordCount();
    // From 1; 0 without a record.
    int RecNo();
    void SetRecNo(int number);
    // True when RecNo and RecordCount count just the records that can be reached.
    virtual bool IsSequenced() const { return true; }

    TBookmark Bookmark() const { return Viewed().Id; }
    // Stays where it is when the record is gone or filtered out.
    void GotoBookmark(const TBookmark& bookmark);
    virtual bool BookmarkValid(const TBookmark& bookmark);
    // Negative, 0 or positive.
    virtual int CompareBookmarks(const TBookmark& first, const TBookmark& second);

    // Goes to a record with these values; stays where it is when there is none. The options apply to string fields.
    virtual bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    // The values of the first record with that key, or null, without moving.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

    // What the filter is depends on the storage. Changing it goes to the first record.
    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);
    // The source whose current record selects the records of this data set, if there is one.
    virtual TDataSource* MasterSource() const { return nullptr; }

    virtual bool CanModify() const { return true; }
    // Inserts when there is no record.
    void Edit();
    void Insert() { BeginInsert(false); }
    void Append() { BeginInsert(true); }
    // When it fails, the record stays in edit with all its values.
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return modified_; }
    // Has the controls write what was typed into the fields.
    void UpdateRecord();
    // Ends an edit: posts a modified record and cancels any other.
    void CheckBrowseMode();
    // Whether OnCalcFields also runs after each change of a field, not only when a record is read.
    bool AutoCalcFields() const { return autoCalcFields_; }
    void SetAutoCalcFields(bool automatic) { autoCalcFields_ = automatic; }

    // While controls are disabled, links (details too) hear nothing and keep their rows. Use TControlsDisabled.
    bool ControlsDisabled() const { return disableCount_ > 0; }

signals:
    // A handler of a Before signal throws to prevent the operation.
    void BeforeOpen();
    void AfterOpen();
    void BeforeClose();
    void AfterClose();
    void BeforeInsert();
    void AfterInsert();
    void BeforeEdit();
    void AfterEdit();
    void BeforePost();
    void AfterPost();
    void BeforeCancel();
    void AfterCancel();
    void BeforeDelete();
    void AfterDelete();
    void BeforeScroll();
    void AfterScroll();
    // Comes just before the After signal of the event, for those who keep books that its handlers may read. A posted
    // record is named, because the filter may have left another one current.
    void Changed(TDataEvent event, TBookmark postedRecord = {});
    // The values set here do not make the new record modified.
    void OnNewRecord();
    void OnCalcFields();
    // The storage has failed; the error is thrown afterwards.
    void OnDeleteError(const QString& message);
    void OnEditError(const QString& message);
    void OnPostError(const QString& message);

protected:
    explicit TDataSet(QObject* parent);

    // The storage. Its records have positions from 0, and values for the data fields only.
    virtual void OpenStorage() = 0;
    virtual void CloseStorage() = 0;
    // Forgets what it has cached: the filter, the order or the stored data have changed.
    virtual void ResetStorage() {}
    virtual int StoredCount() = 0;
    virtual std::optional<TRecord> RecordAt(int position) = 0;
    virtual std::optional<TRecord> RecordWithId(qint64 id) = 0;
    // -1 when the record is not there.
    virtual int PositionOf(qint64 id) = 0;
    // These three are for a storage that can be modified. Without a position, a record is appended; its identifier is
    // returned.
    virtual qint64 InsertRecord(const TRecord& record, std::optional<int> position);
    // Returns the identifier that the record has afterwards.
    virtual qint64 UpdateStoredRecord(const TRecord& before, const TRecord& after);
    virtual void DeleteRecord(qint64 id);
    // The first record that matches; unless overridden, by looking at each in turn.
    virtual std::optional<TRecord> FindRecord(const TRecordKey& key);
    // For a storage that cannot leave records out itself. The fields show the record in question.
    virtual bool AcceptsRecord() { return true; }
    // What the storage makes of a value that is put into a field.
    virtual QVariant StoredForm(const TField& field, QVariant value) const;

    void CheckActive() const;
    TRecord BlankRecord() const;
    // The two halves of setting a field: a value put in quietly, with the checks of a setting, and the news of it
    // afterwards. For one who writes a field in pieces and tells of it once.
    void StoreFieldValue(TField& field, const QVariant& value);
    void FieldChanged(TField& field);
    // The value of a field of the record in edit, for one who alters a long value in place before storing it, so that
    // it is not copied at each change. Nothing is checked but the edit, and nobody hears of it.
    QVariant& EditedValue(const TField& field);
    // 0 outside an edit; each edit or insert has a number of its own, by which one who holds on to it can tell
    // whether it is still going on.
    quint64 EditNumber() const { return Editing() ? edits_ : 0; }
    // Ends an edit, applies `change` to the filter or the order, and goes to the first record. Closed, it only applies.
    void Reselect(const std::function<void()>& change);
    // Makes a record that the storage has found the current one; false when there is none.
    bool JumpTo(std::optional<TRecord> record);

private:
    friend class TControlsDisabled;
    friend class TDataLink;
    friend class TDataSource;
    friend class TField;
    friend class TRecordView;

    TField& NewField(const TFieldDef& def, TFieldKind kind, const TLookupDef& lookup = {});
    void LayoutChanged();
    void ReleaseStorage();
    void UseFilter(QString filter, bool filtered);

    const TRecord& Viewed() const { return view_ ? *view_ : current_; }
    void SetFieldValue(TField& field, const QVariant& value);
    void Calculate(TRecord& record);
    // Calculates the record and asks the filter.
    bool Admit(TRecord& record);
    // The nearest record from `position` on in the direction of `step` (1 or -1); `position` becomes its own.
    std::optional<TRecord> Nearest(int& position, int step);
    // Up to `count` records before (`step` -1) or after (1) the current one, the nearest first.
    std::vector<TRecord> Neighbours(int step, int count);
    int Position();
    // The position next to the current record, which may be one that is not stored.
    int Beside(int step);
    void MakeCurrent(std::optional<TRecord> record, int position);
    void GoToEnd(int step);
    // Goes to the wanted record, or else to the nearest one to the last known position.
    void Settle(const TBookmark& wanted);

    void CheckCanModify() const;
    void CheckEditing() const;
    void BeginInsert(bool append);
    qint64 StoreCurrent();
    void UseStorage(void (TDataSet::*onError)(const QString&), const std::function<void()>& operation);
    void EndEdit(TBookmark wanted);

    void SetState(TDataSetState state);
    void EnableControls();
    void ForEachLink(const std::function<void(TDataLink&)>& action);
    void Notify(const std::function<void(TDataLink&)>& action);
    void NotifyChanged(bool jumped);

    TFieldSet fields_;
    bool defaultFields_ = false;
    bool autoCalcFields_ = true;
    bool objectView_ = false;
    QString filter_;
    bool filtered_ = false;

    TDataSetState state_ = dsInactive;
    TRecord current_;
    // Where the current record was last seen: its position is only worked out when somebody needs it.
    int lastPosition_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    // The record that was current when the edit or the insert began.
    TRecord original_;
    bool appending_ = false;
    bool modified_ = false;
    quint64 edits_ = 0;
    // The record that the fields show in place of the current one, and the one that is being calculated.
    const TRecord* view_ = nullptr;
    TRecord* calculating_ = nullptr;

    QList<TDataSource*> sources_;
    int disableCount_ = 0;
    bool missedChange_ = false;
    bool missedLayout_ = false;
};

// Keeps a data set's controls quiet during a walk or a batch of changes; they catch up at its end. May be nested.
class TControlsDisabled {
public:
    explicit TControlsDisabled(TDataSet& dataSet);
    ~TControlsDisabled() noexcept(false);
    Q_DISABLE_COPY_MOVE(TControlsDisabled)

private:
    TDataSet& dataSet_;
    int exceptions_;
};

// While it lives, the data set's fields and Bookmark show another record than the current one. For reading only.
class TRecordView {
public:
    // A null record is the current one.
    TRecordView(TDataSet& dataSet, const TRecord* record);
    ~TRecordView();
    Q_DISABLE_COPY_MOVE(TRecordView)

private:
    TDataSet& dataSet_;
    const TRecord* previous_;
};
