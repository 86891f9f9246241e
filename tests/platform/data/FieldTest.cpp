#include <gtest/gtest.h>

#include "kit/data/KitMemoryData.h"
#include "platform/data/Field.h"
#include "platform/data/NumberText.h"
#include "support/Printers.h"

namespace {

// Numbers are written as the default locale has them.
class Field : public testing::Test {
protected:
    Field() { QLocale::setDefault(QLocale::Russian); }
    ~Field() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(Field, ReadsWhatFitsItsTypeAndRefusesTheRest) {
    constexpr const char* Refused = nullptr;
    const struct {
        TFieldType type;
        QVariant value;
        const char* text;
    } cases[] = {{ftInteger, " -12 ", "-12"},
                 {ftInteger, 2.6, "3"},
                 {ftInteger, " ", ""},
                 {ftInteger, "12x", Refused},
                 {ftInteger, "2147483648", Refused},
                 {ftLargeint, "2147483648", "2147483648"},
                 {ftLargeint, 1e30, Refused},
                 {ftWord, -1, Refused},
                 {ftFloat, "1,5", "1,5"},
                 {ftFloat, 1e20, "1E20"},
                 {ftFloat, "-0,000025", "-2,5E-5"},
                 {ftFloat, "inf", Refused},
                 {ftBoolean, "true", "True"},
                 {ftBoolean, 0, "False"},
                 {ftBoolean, "maybe", Refused},
                 {ftDateTime, "5.3.04", "05.03.2004"},
                 {ftDateTime, "25.12.1999 7:05", "25.12.1999 7:05:00"},
                 {ftDateTime, QDate(2004, 2, 29), "29.02.2004"},
                 {ftDateTime, "29.02.2005", Refused},
                 {ftDate, 2.5, "01.01.1900"},
                 {ftTime, "23:59", "23:59:00"},
                 {ftTime, "24:00", Refused},
                 {ftString, 7, "7"},
                 {ftMemo, QByteArray("\xE4\xE0"), "да"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        kit::TKitMemoryData table;
        TField& field = table.AddField({"F", c.type});
        table.Open();
        table.Append();
        if (c.text == Refused) {
            EXPECT_THROW(field.SetValue(c.value), EConvertError);
            EXPECT_FALSE(table.Modified());
        } else {
            field.SetValue(c.value);
            EXPECT_EQ(field.Text(), c.text);
            EXPECT_EQ(field.IsNull(), field.Text().isEmpty());
        }
    }
}

TEST_F(Field, FormatsNumbersByAPicture) {
    const struct {
        const char* picture;
        double value;
        const char* text;
    } cases[] = {{"", 0.25, "0,25"},
                 {"0.00", -1.236, "-1,24"},
                 {"0.0", -0.01, "0,0"},
                 {"#.##", 0.5, ",5"},
                 {"0.##", 3, "3"},
                 {"000", 7, "007"},
                 {"#,##0", 1234567, "1\u00A0234\u00A0567"},
                 {"00-00 'ход.'", 12345, "123-45 ход."},
                 {"0;(0);нет", -4, "(4)"},
                 {"0;(0);нет", 0, "нет"},
                 {"0;;нет", -4, "-4"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.picture, c.value), c.text) << c.picture;
}

TEST_F(Field, LookupsAndCalculationsFollowTheirSources) {
    auto names = std::make_unique<kit::TKitMemoryData>();
    names->AddFields({{"ID", ftInteger}, {"NAME", ftString, 20}});
    kit::TKitMemoryData table;
    TField& key = table.AddField({"KEY", ftInteger});
    const TField& name = table.AddLookupField({"NAME", ftString, 3}, {"KEY", names.get(), "ID", "NAME"});
    TField& twice = table.AddCalculatedField({"TWICE", ftInteger});
    QObject::connect(&table, &TDataSet::OnCalcFields, [&] { twice.SetValue(2 * key.AsInteger()); });
    table.Open();
    for (const int id : {1, 2}) {
        names->Append();
        names->SetFieldValues("ID;NAME", QVariantList{id, QString("Дебют %1").arg(id)});
        names->Post();
        table.Append();
        key.SetValue(id);
        EXPECT_EQ(twice.AsInteger(), 2 * id);
    }
    EXPECT_THROW(twice.SetValue(1), EDatabaseError);

    EXPECT_TRUE(table.Locate("NAME", "Дебют 1"));
    EXPECT_EQ(twice.AsInteger(), 2);
    EXPECT_EQ(names->RecNo(), 2);
    names.reset();
    EXPECT_TRUE(name.IsNull());
}

}  // namespace
