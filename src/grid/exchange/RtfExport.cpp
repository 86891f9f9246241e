#include "grid/exchange/RtfExport.h"

#include <set>

#include <QBuffer>

#include "grid/DataGrid.h"
#include "platform/core/CodePage.h"

namespace grid {

namespace {

constexpr int TwipsPerInch = 1440;

constexpr std::pair<Qt::Edge, const char*> BorderWords[] = {{Qt::LeftEdge, "\\clbrdrl"},
                                                            {Qt::TopEdge, "\\clbrdrt"},
                                                            {Qt::BottomEdge, "\\clbrdrb"},
                                                            {Qt::RightEdge, "\\clbrdrr"}};

constexpr std::pair<TFont::TFontStyle, const char*> StyleWords[] = {
    {fsBold, "\\b"}, {fsItalic, "\\i"}, {fsStrikeOut, "\\strike"}, {fsUnderline, "\\ul"}};

QByteArray Escaped(QString text) {
    QByteArray bytes;
    for (const QChar character : text.replace("\r\n", "\n")) {
        const char16_t code = character.unicode();
        if (code == '\\' || code == '{' || code == '}') {
            bytes.append('\\').append(char(code));
        } else if (code == '\t') {
            bytes += "\\tab ";
        } else if (code == '\n' || code == '\r') {
            bytes += "\\line ";
        } else if (code >= ' ' && code <= '~') {
            bytes += char(code);
        } else {
            // The header names no code page, so the character goes by its number; the byte is for older readers.
            bytes += "\\u" + QByteArray::number(qint16(code)) + "\\'" + ToCp1251(QString(character)).toHex();
        }
    }
    return bytes;
}

template <class Item>
QByteArray IndexAdding(QList<Item>& table, const Item& item) {
    if (!table.contains(item))
        table.append(item);
    return QByteArray::number(table.indexOf(item));
}

// The node, from a leaf upwards, that covers a height in the title row.
const THeadTreeNode* NodeAt(const THeadTreeNode* leaf, int top) {
    while (leaf->Top() > top)
        leaf = leaf->Host();
    return leaf;
}

}  // namespace

void TDataGridExportAsRTF::SaveToStream(QIODevice& stream, bool isExportAll) {
    colors_ = {clBlack.ToQColor().rgb(), clWhite.ToQColor().rgb(), clBtnFace.ToQColor().rgb()};
    fonts_.clear();
    // The tables come first in the document, but are only known once the rows are written.
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    TDataGridExport::SaveToStream(body, isExportAll);
    // With nothing selected the walk writes nothing, not even the closing brace; the document is still a whole one,
    // with its tables and no rows.
    if (body.data().isEmpty())
        WriteSuffix();
    WriteTo(stream, Header());
    WriteTo(stream, body.data());
}

QByteArray TDataGridExportAsRTF::Header() const {
    QByteArray header = "{\\rtf0\\ansi\r\n{\\colortbl";
    for (const QRgb color : colors_)
        header += QString("\\red%1\\green%2\\blue%3;").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color)).toLatin1();
    header += "}\r\n{\\fonttbl";
    for (qsizetype index = 0; index < fonts_.size(); ++index)
        header += "\\f" + QByteArray::number(index) + "\\fnil " + Escaped(fonts_[index]) + ';';
    return header + "}\r\n";
}

QByteArray TDataGridExportAsRTF::ColorIndex(TColor color) {
    return IndexAdding(colors_, color.ToQColor().rgb());
}

QByteArray TDataGridExportAsRTF::FontIndex(const QString& name) {
    return IndexAdding(fonts_, name);
}

void TDataGridExportAsRTF::BeginRow(const QList<TCellFrame>& frames) {
    QByteArray row = "\\trowd\\trgaph40\r\n";
    qint64 rightEdge = 0;
    for (qsizetype position = 0; position < frames.size(); ++position) {
        for (const auto& [edge, word] : BorderWords) {
            if (frames[position].borders.testFlag(edge))
                row.append(word).append("\\brdrs\\brdrcf0\r\n");
        }
        rightEdge += qint64(ColumnsList()[position]->Width()) * TwipsPerInch / Grid().logicalDpiX();
        row += "\\clshdng10000\\clcfpat" + ColorIndex(frames[position].shading);
        row += "\\cellx" + QByteArray::number(rightEdge) + "\r\n";
    }
    Write(row + "{\\trrh0\r\n");
}

void TDataGridExportAsRTF::WriteCell(const QString& text, TAlignment alignment, const TFont& font, TColor background) {
    QByteArray cell = "\\pard\\intbl{";
    cell += alignment == taRightJustify ? "\\qr" : alignment == taCenter ? "\\qc" : "\\ql";
    cell += Grid().Flat() ? "\\sb12\\sa12" : "\\sb24\\sa24";
    cell += "\\fs" + QByteArray::number(std::abs(font.Size()) * 2);
    for (const auto& [style, word] : StyleWords) {
        if (font.Style().testFlag(style))
            cell += word;
    }
    cell += "\\f" + FontIndex(font.Name());
    cell += "\\cf" + ColorIndex(font.Color());
    cell += "\\cb" + ColorIndex(background);
    Write(cell + ' ' + Escaped(text) + "\\cell}\r\n");
}

void TDataGridExportAsRTF::EndRow() {
    Write("\\pard\\intbl\\row}\r\n");
}

void TDataGridExportAsRTF::WriteTitleRow(const TColumnsList& columns) {
    if (!columns.isEmpty() && Grid().Layout().Leaf(columns.last()->Index()))
        return WriteTitleBands(columns);
    QList<TCellFrame> frames;
    for (const TColumn* column : columns)
        frames.append({column->Title().Color()});
    BeginRow(frames);
    for (const TColumn* column : columns) {
        const TColumnTitle& title = column->Title();
        WriteCell(title.Caption(), title.Alignment(), *title.Font(), title.Color());
    }
    EndRow();
}

void TDataGridExportAsRTF::WriteTitleBands(const TColumnsList& columns) {
    // A row begins wherever a band or a title does.
    std::set<int> tops;
    for (const TColumn* column : columns) {
        for (const THeadTreeNode* node = Grid().Layout().Leaf(column->Index()); node->Host(); node = node->Host())
            tops.insert(node->Top());
    }
    QList<QList<const THeadTreeNode*>> rows;
    for (const int top : tops) {
        rows.emplace_back();
        for (const TColumn* column : columns)
            rows.last().append(NodeAt(Grid().Layout().Leaf(column->Index()), top));
    }

    for (qsizetype row = 0; row < rows.size(); ++row) {
        QList<TCellFrame> frames;
        for (qsizetype col = 0; col < columns.size(); ++col) {
            const THeadTreeNode* node = rows[row][col];
            TCellFrame frame{node->Column ? node->Column->Title().Color() : Grid().FixedColor()};
            frame.borders.setFlag(Qt::LeftEdge, rows[row].value(col - 1) != node);
            frame.borders.setFlag(Qt::RightEdge, rows[row].value(col + 1) != node);
            frame.borders.setFlag(Qt::TopEdge, rows.value(row - 1).value(col) != node);
            frame.borders.setFlag(Qt::BottomEdge, rows.value(row + 1).value(col) != node);
            frames.append(frame);
        }
        BeginRow(frames);
        for (qsizetype col = 0; col < columns.size(); ++col) {
            const THeadTreeNode* node = rows[row][col];
            const bool first = frames[col].borders.testFlags(Qt::LeftEdge | Qt::TopEdge);
            WriteCell(first ? node->Text : QString(), node->Column ? node->Column->Title().Alignment() : taCenter,
                      *Grid().TitleFont(), frames[col].shading);
        }
        EndRow();
    }
}

void TDataGridExportAsRTF::WriteDataRow(const TColumnsList& columns) {
    QList<TCellFrame> frames;
    for (TColumn* column : columns) {
        TFont font = *column->Font();
        TColor background = column->Color();
        Grid().GetCellParams(*column, font, background, {});
        frames.append({background});
    }
    BeginRow(frames);
    TDataGridExport::WriteDataRow(columns);
    EndRow();
}

void TDataGridExportAsRTF::WriteDataCell(TColumn&, const TColCellParams& params) {
    WriteCell(params.Text, params.Alignment, params.Font, params.Background);
}

void TDataGridExportAsRTF::WriteFooterRow(const TColumnsList& columns, int footerNo) {
    QList<TCellFrame> frames;
    for (int position = 0; position < columns.size(); ++position)
        frames.append({FooterCell(position, footerNo).Background});
    BeginRow(frames);
    TDataGridExport::WriteFooterRow(columns, footerNo);
    EndRow();
}

void TDataGridExportAsRTF::WriteFooterCell(int, int, TColumn&, const TFooterCellParams& cell) {
    WriteCell(cell.Text, cell.Alignment, cell.Font, cell.Background);
}

}  // namespace grid
