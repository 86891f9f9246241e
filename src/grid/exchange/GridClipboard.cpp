#include "grid/exchange/GridClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

#include "grid/DataGrid.h"
#include "grid/exchange/RtfExport.h"
#include "grid/exchange/SelectedRange.h"
#include "grid/exchange/TaggedFormat.h"
#include "grid/exchange/TextExport.h"
#include "grid/exchange/TextImport.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/grid/BookmarkList.h"

namespace grid {

namespace {

bool ClipboardHas(const QString& format) {
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    return contents && contents->hasFormat(format);
}

}  // namespace

void ClearSelectedCells(const TColumnsList& columns) {
    for (const TColumn* column : columns) {
        if (BeginWriting(*column))
            std::ranges::for_each(StoringFields(*column), &TField::Clear);
    }
}

void CopyStreamToClipboard(QMimeData& contents, const QString& format, QIODevice& stream) {
    stream.reset();
    if (format == ClipboardFormatText)
        contents.setText(QString::fromUtf8(stream.readAll()).replace("\r\n", "\n"));
    else
        contents.setData(format, stream.readAll());
}

void ReadClipboardToStream(const QString& format, QIODevice& stream) {
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    if (!contents)
        return;
    if (format == ClipboardFormatText)
        stream.write(contents->text().section(QChar(), 0, 0).replace("\r\n", "\n").replace("\n", "\r\n").toUtf8());
    else
        stream.write(contents->data(format));
}

bool ClipboardHasGridData() {
    return ClipboardHas(ClipboardFormatVCLDBIF) || ClipboardHas(ClipboardFormatText);
}

void CopyGridSelection(TCustomDataGrid& grid, bool all) {
    // With nothing selected the formats are empty, and still replace what the clipboard held.
    auto contents = std::make_unique<QMimeData>();
    const auto put = [&](const QString& format, TDataGridExport&& exporter, bool zeroEnded) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        exporter.SaveToStream(stream, all);
        if (zeroEnded)
            stream.putChar('\0');
        CopyStreamToClipboard(*contents, format, stream);
    };
    const TControlsDisabled quiet(OpenDataSetOf(grid));
    put(ClipboardFormatText, TDataGridExportAsText(grid, TTextEncoding::Utf8), false);
    put(ClipboardFormatCsv, TDataGridExportAsCSV(grid), true);
    put(ClipboardFormatRtf, TDataGridExportAsRTF(grid), true);
    put(ClipboardFormatVCLDBIF, TDataGridExportAsVCLDBIF(grid), false);
    QGuiApplication::clipboard()->setMimeData(contents.release());
}

void CutGridSelection(TCustomDataGrid& grid, bool all) {
    CopyGridSelection(grid, all);
    DeleteGridSelection(grid, all);
}

void PasteToGrid(TCustomDataGrid& grid, bool all) {
    const auto take = [&](const QString& format, TDataGridImport&& importer) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        ReadClipboardToStream(format, stream);
        stream.reset();
        importer.LoadFromStream(stream, all);
    };
    if (ClipboardHas(ClipboardFormatVCLDBIF))
        take(ClipboardFormatVCLDBIF, TDataGridImportAsVCLDBIF(grid));
    else if (ClipboardHas(ClipboardFormatText))
        take(ClipboardFormatText, TDataGridImportAsText(grid, TTextEncoding::Utf8));
}

void DeleteGridSelection(TCustomDataGrid& grid, bool all) {
    const TDataGridSelectionType kind = SelectionKind(grid, all);
    if (kind == gstNon || !grid.ActiveDataSet() || !ConfirmDeleteSelection(grid))
        return;
    TDataSet& dataSet = OpenDataSetOf(grid);
    KeepingPlace(dataSet, [&] {
        if (kind == gstRecordBookmarks) {
            grid.SelectedRows().Delete();
        } else if (kind == gstAll) {
            for (dataSet.First(); !dataSet.IsEmpty();)
                dataSet.Delete();
            grid.Selection().Clear();
        } else {
            const TColumnsList columns = ColumnsOf(grid, kind);
            VisitRecords(dataSet, RecordsOf(grid, kind), [&] {
                ClearSelectedCells(columns);
                return true;
            });
        }
    });
}

bool ConfirmDelete(const TCustomDataGrid& grid, const QString& question) {
    return !grid.Has(dgConfirmDelete) ||
           Application().MessageBox(question, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
}

bool ConfirmDeleteSelection(const TCustomDataGrid& grid) {
    switch (grid.Selection().SelectionType()) {
    case gstRecordBookmarks:
        return ConfirmDelete(grid, grid.DeleteQuestion());
    case gstRectangle:
        return ConfirmDelete(grid, "Clear selected cells?");
    default:
        return true;
    }
}

}  // namespace grid
