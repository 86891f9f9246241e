#include "GridFixture.h"

namespace grid {

void AppendRecords(TDataSet& dataSet, const QList<QVariantList>& records) {
    const TControlsDisabled quiet(dataSet);
    for (const QVariantList& values : records) {
        dataSet.Append();
        for (qsizetype index = 0; index < values.size(); ++index)
            dataSet.Fields()[index]->SetValue(values[index]);
        dataSet.Post();
    }
    dataSet.First();
}

QByteArray EmptyRtfDocument() {
    const QColor face = clBtnFace.ToQColor();
    return "{\\rtf0\\ansi\r\n{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;" +
           QString("\\red%1\\green%2\\blue%3;").arg(face.red()).arg(face.green()).arg(face.blue()).toLatin1() +
           "}\r\n{\\fonttbl}\r\n}";
}

TGridFixture::TGridFixture() {
    scores.AddFields({{"ID", ftInteger}, {"NAME", ftString, 12}});
    scores.Open();
    AppendRecords(scores, {{1, "Книжный"}, {2, "Хороший"}, {3, "Отличный"}});

    games.AddFields(
        {{"NAME", ftString, 12}, {"YEAR", ftInteger}, {"FEE", ftFloat}, {"WON", ftBoolean}, {"SCORE_ID", ftInteger}});
    games.AddLookupField({"SCORE", ftString, 12}, {"SCORE_ID", &scores, "ID", "NAME"});
    games.Open();
    AppendRecords(games, {{"Иванов", 1990, 1.5, true, 1},
                          {"Петров", 1991, 2.25, false, 2},
                          {"Сидоров", 1992, {}, {}, 3},
                          {"Орлов", 1993, 4, true, {}},
                          {"Соколов", 1994, 5, false, 1}});
    grid.SetDataSource(&source);
    grid.Loaded();
}

void TGridFixture::UseColumns(const QStringList& fieldNames) {
    const TLayoutBatch batch(grid);
    grid.Columns().Clear();
    for (const QString& name : fieldNames)
        grid.Columns().Add(name);
}

void TGridFixture::FillUpTo(int count) {
    QList<QVariantList> records;
    for (int number = games.RecordCount() + 1; number <= count; ++number)
        records.append(QVariantList{QString::number(number), number});
    AppendRecords(games, records);
}

}  // namespace grid
