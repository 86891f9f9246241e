// What every data grid has in common: its rows are a window on the records of a data set, which it follows through a
// link, scrolls by bar, wheel and keys, and edits through a pending text. Columns, layout and drawing are the
// descendant's. A raw index counts the indicator column and the title row; a data index does not.
#pragma once

#include <memory>
#include <optional>

#include "platform/ui/grid/CustomGrid.h"

class TBookmarkList;
class TDataSet;
class TDataSource;
class TField;
class TGridDataLink;

enum TDBGridOption {
    dgEditing = 1 << 0,
    dgAlwaysShowEditor = 1 << 1,
    dgTitles = 1 << 2,
    dgIndicator = 1 << 3,
    dgColumnResize = 1 << 4,
    dgColLines = 1 << 5,
    dgRowLines = 1 << 6,
    dgTabs = 1 << 7,
    dgRowSelect = 1 << 8,
    dgAlwaysShowSelection = 1 << 9,
    dgConfirmDelete = 1 << 10,
    dgCancelOnExit = 1 << 11,
    dgMultiSelect = 1 << 12,
};
using TDBGridOptions = QFlags<TDBGridOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBGridOptions)

// Where the current record lies among all records; numbers count from 1.
struct TRecordPlace {
    int number = 0;
    int count = 0;
};

class TRecordGrid : public TCustomGrid {
    Q_OBJECT

public:
    static constexpr int IndicatorWidth = 11;

    // 2 x 2 cells, no cell preparation, and every option but dgAlwaysShowEditor, dgRowSelect, dgAlwaysShowSelection
    // and dgMultiSelect. A descendant's destructor calls DetachLink first.
    explicit TRecordGrid(QWidget* parent = nullptr);
    ~TRecordGrid() override;

    TDataSource* DataSource() const;
    // Empties SelectedRows; the link then reports LinkActive where the data set has changed.
    virtual void SetDataSource(TDataSource* source);
    TGridDataLink& DataLink() const { return *link_; }
    // Null while the link is not active.
    TDataSet* ActiveDataSet() const;
    TBookmarkList& SelectedRows() const { return *selectedRows_; }

    TDBGridOptions Options() const { return options_; }
    // Derives the grid options (RowSizing and LiveColSizing are left alone); dgRowSelect takes away the two editing
    // options. Lays out again when an option that shows has changed.
    virtual void SetOptions(TDBGridOptions options);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    int IndicatorOffset() const { return options_.testFlag(dgIndicator) ? 1 : 0; }
    int TitleOffset() const { return options_.testFlag(dgTitles) ? 1 : 0; }
    int SelectedIndex() const { return Col() - IndicatorOffset(); }
    void SetSelectedIndex(int dataCol);
    TField* SelectedField() const { return ColumnField(SelectedIndex()); }
    void SetSelectedField(const TField* field);
    // Null for a column without a field and for an index that is no column.
    virtual TField* ColumnField(int dataCol) const = 0;

    // Takes the keyboard if it can. False only when the grid should have it and has not.
    bool AcquireFocus();
    // The link is active, neither it nor the grid is read-only, and the data set can be modified.
    bool CanModifyData() const;

    // The text of the current cell as the user has typed it, which UpdateData writes to the field.
    const QString& PendingText() const { return pendingText_; }
    void SetPendingText(const QString& text) { pendingText_ = text; }

    virtual void LayoutChanged() = 0;

signals:
    void OnColEnter();
    void OnColExit();

protected:
    // The link's notifications.
    // Hides or shows the editor, tells SelectedRows, lays out and updates the scroll bar.
    virtual void LinkActive(bool active);
    // UpdateRowCount, UpdateScrollBar, UpdateActive, a refreshed editor and a repaint; not re-entrant.
    virtual void DataChanged();
    virtual void Scroll(int distance);
    virtual void EditingChanged();
    // Repaints the current row, and refreshes the editor when its field no longer reads as the pending text.
    virtual void RecordChanged(TField* field);
    // Writes the pending text to the selected field's Text.
    virtual void UpdateData();
    // Silences the link for good.
    void DetachLink();

    // Rows. UpdateRowCount gives the link RowsThatFit() buffers and the grid a row for each buffered record, at least
    // one; UpdateActive makes the active record's row current.
    virtual void UpdateRowCount();
    virtual void UpdateActive();
    // The whole data rows of the default height that have room in `height` pixels; at least 1.
    int RowsThatFit(int height) const;
    // The client height below the title row.
    int DataHeight() const;
    // The length of a page: by default RowsThatFit(DataHeight()).
    virtual int PageRows() const;

    // The scroll bar is exact when the place is known (by default: when the data set is sequenced); otherwise it has
    // five steps. It appears only while ScrollBars() includes it.
    virtual std::optional<TRecordPlace> RecordPlace() const;
    virtual void GoToRecordNumber(int number);
    void UpdateScrollBar() override;
    void VertScroll(TScrollCode code, int position) override;
    void TimedScroll(Qt::Edges edges) override;
    void WheelStep(int step) override;
    void Resized() override;

    // Navigation; each needs an active link.
    // One record on or back. An inserted record that is still untouched is cancelled instead, except that NextRecord
    // stays on one at the end. NextRecord appends at the end when CanAppend().
    void NextRecord();
    void PriorRecord();
    // By default CanModifyData() and dgEditing.
    virtual bool CanAppend() const;
    // Makes the record shown in a raw row current.
    void MoveToRow(int row);
    // Writes the pending edit, then goes to a raw column, kept among the scrolling ones, between ColExit and ColEnter.
    // Hidden columns are passed over in the direction of `step` (+1 or -1; 0 takes the direction of the move).
    void MoveCol(int col, int step = 0);
    // To the next or previous column with a tab stop, on to the neighbouring record at the end of a row. True when it
    // went past the end of the row.
    bool TabToColumn(bool forward);
    // The arrow and page keys, Home and End, with or without Ctrl; false for any other key. With dgRowSelect, Left and
    // Right scroll sideways.
    bool NavigateByKey(int key, bool control);
    // Home and End go to the first and last record, not column.
    bool HomeMovesRecord() const;
    virtual void ColEnter() { emit OnColEnter(); }
    virtual void ColExit() { emit OnColExit(); }

    // "Delete record?" or "Delete all selected records?", as fits SelectedRows.
    QString DeleteQuestion() const;
    // Deletes the selected records, or the current one when none is selected.
    void DeleteRecords();
    // SelectedRows has changed and the grid has been repainted.
    virtual void SelectedRowsChanged() {}

    // The editor works on the selected field's Text, mask and size.
    QString GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const QString& text) override;
    QString GetEditMask(int col, int row) override;
    int GetEditLimit() override;
    bool CanEditAcceptKey(QChar key) const override;
    bool CanEditShow() override;
    // Cancels an untouched inserted record (with dgCancelOnExit), else writes the pending edit.
    void DoExit() override;

private:
    friend class TBookmarkList;
    friend class TGridDataLink;

    bool InsertIsUntouched() const;
    void RefreshStaleEditor();

    std::unique_ptr<TGridDataLink> link_;
    std::unique_ptr<TBookmarkList> selectedRows_;
    TDBGridOptions options_;
    QString pendingText_;
    bool readOnly_ = false;
    bool inDataChanged_ = false;
    bool inColExit_ = false;
};
