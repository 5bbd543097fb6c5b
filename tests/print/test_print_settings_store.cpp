#include "print/print_settings.h"

#include "platform/code_page.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

// Readable failure output.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << l.join(QStringLiteral(" | ")).toStdString();
}

namespace kv {
namespace {

const QString kMain = QStringLiteral("kvgame");

class PrintSettingsStoreTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("kvgame.ini")); }

    void WriteFile(const QString& text)
    {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCp932(text).bytes);
    }

    QByteArray FileBytes() const
    {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList FileLines() const
    {
        QStringList lines = DecodeCp932(FileBytes()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    QStringList SectionNames() const
    {
        QStringList names;
        for (const QString& line : FileLines())
            if (line.startsWith(u'[')) names << line.mid(1, line.size() - 2);
        return names;
    }

    // The lines of one section, without its header.
    QStringList SectionLines(const QString& section) const
    {
        QStringList out;
        bool inside = false;
        for (const QString& line : FileLines()) {
            if (line.startsWith(u'[')) {
                inside = line == u'[' + section + u']';
                continue;
            }
            if (inside) out << line;
        }
        return out;
    }

    QStringList SectionKeys(const QString& section) const
    {
        QStringList keys;
        for (const QString& line : SectionLines(section)) keys << line.section(u'=', 0, 0);
        return keys;
    }

    PrintSettings Read(int paperIndex)
    {
        PrintSettings s;
        ReadPrintSettings(settings_, paperIndex, s);
        return s;
    }

    void SetMain(const QString& key, const QString& value)
    {
        ASSERT_TRUE(settings_.WriteSetting(QString(), key, value));
    }

    QTemporaryDir dir_;
    SettingsFile settings_{Path(), kMain};
};

const QStringList kSizeKeys = {
    "LEFT",          "WIDTH",         "HEIGHT",        "HEAD_HEIGHT",      "DATA_HEIGHT",
    "FOOT_HEIGHT",   "HEAD_FONTNAME", "HEAD_FONTSIZE", "DEFAULT_FONTNAME", "DEFAULT_FONTSIZE",
    "DATA_FONTNAME", "DATA_FONTSIZE",
};

TEST_F(PrintSettingsStoreTest, DefaultsOnEmptyFileWriteEverySectionInStoredOrder)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));

    EXPECT_EQ(SectionNames(),
              QStringList({kMain, "SIZE_BIBLE", "SIZE_POKET", "SIZE_MINI", "SIZE_NARROW",
                           "SIZE_TECHO8", "SIZE_A6", "SIZE_A5", "SIZE_A4", "SIZE_A3", "SIZE_LETTER",
                           "SIZE_B6", "SIZE_B5", "SIZE_FUSEN_DAI", "SIZE_CARD", "KVPOST",
                           "KVPOST_CARD", "KVPOST_L4"}));
    EXPECT_EQ(
        SectionLines(kMain),
        QStringList({"YOUSI=0", "YOHAKU=3", "KAZARI=1", "ANAAKE=1", "COLOR=0", "LINE_COLOR=0",
                     "HEAD_COLOR=0", "DATA_COLOR=0", "DEFAULT_COLOR=0", "AMIKAKE_COLOR=&HEEEEEE",
                     "KIRITORI_COLOR=&H666666", "TABSTOP=4", "FOOT_DOWN=-4", "DAISI=0"}));
    for (const QString& section : SectionNames()) {
        if (section.startsWith(QStringLiteral("SIZE_"))) {
            EXPECT_EQ(SectionKeys(section), kSizeKeys) << section.toStdString();
        }
    }
    // A6 is listed after A5 but stored before it: its values must not be A5's.
    EXPECT_EQ(SectionLines("SIZE_A6"),
              QStringList({"LEFT=10", "WIDTH=95", "HEIGHT=148", "HEAD_HEIGHT=4", "DATA_HEIGHT=9",
                           "FOOT_HEIGHT=134", "HEAD_FONTNAME=ＭＳ ゴシック", "HEAD_FONTSIZE=12",
                           "DEFAULT_FONTNAME=ＭＳ ゴシック", "DEFAULT_FONTSIZE=9",
                           "DATA_FONTNAME=ＭＳ 明朝", "DATA_FONTSIZE=9"}));

    EXPECT_EQ(SectionLines("KVPOST"),
              QStringList({"NAME1=自分の名前", "NAME2=", "ZIP=999-9999", "ADDRESS1=自分の住所",
                           "ADDRESS2=自分のアパート名"}));
    const QStringList card = SectionLines("KVPOST_CARD");
    ASSERT_EQ(card.size(), 38);
    EXPECT_EQ(card.mid(0, 7),
              QStringList({"YOKO=-3", "TATE=-3", "FONT=ＭＳ 明朝", ";FONT=ＭＳ ゴシック",
                           "ZIP_X=43", "ZIP_Y=15", "ZIP_S=12"}));
    EXPECT_EQ(card.mid(22, 4),
              QStringList({"SASIDASI=1", "S_ZIP_X=6.2", "S_ZIP_Y=128", "S_ZIP_S=8"}));
    EXPECT_EQ(card.last(), "S_NAME2_S=8");
    EXPECT_EQ(SectionKeys("KVPOST_L4"), SectionKeys("KVPOST_CARD"));
    EXPECT_EQ(SectionLines("KVPOST_L4").mid(0, 2), QStringList({"YOKO=-6", "TATE=-3"}));
    EXPECT_EQ(SectionLines("KVPOST_L4").at(36), "S_NAME2_Y=105");
}

TEST_F(PrintSettingsStoreTest, DefaultsAgainResetEverythingButFootDownDistance)
{
    WriteFile(
        QStringLiteral("[kvgame]\r\nVERSION=0.04.01\r\nFOOT_DOWN=4\r\nYOUSI=3\r\n"
                       "[SIZE_BIBLE]\r\nWIDTH=99\r\n"
                       "[KVPOST]\r\nNAME1=山田\r\n"
                       "[KVPOST_CARD]\r\nYOKO=5\r\n"));
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));

    const QStringList main = SectionLines(kMain);
    EXPECT_EQ(main.mid(0, 4),
              QStringList({"VERSION=0.04.01", "FOOT_DOWN=4", "YOUSI=0", "YOHAKU=3"}));
    EXPECT_EQ(main.filter(QStringLiteral("FOOT_DOWN=")).size(), 1);
    EXPECT_EQ(SectionLines("SIZE_BIBLE").first(), "WIDTH=88");
    EXPECT_EQ(SectionLines("KVPOST"), QStringList{"NAME1=山田"});  // the user's own sender
    EXPECT_EQ(SectionLines("KVPOST_CARD").first(), "YOKO=-3");
}

TEST_F(PrintSettingsStoreTest, DefaultsWriteTheSenderOnlyWithoutASenderName)
{
    // A second run keeps the sender the first one wrote, and so the user's edits of it.
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    const QByteArray once = FileBytes();
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    EXPECT_EQ(FileBytes(), once);

    // A key NAME alone is no sender name.
    WriteFile(QStringLiteral("[KVPOST]\r\nNAME=x\r\nZIP=123\r\n"));
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    EXPECT_EQ(SectionLines("KVPOST"),
              QStringList({"NAME=x", "ZIP=999-9999", "NAME1=自分の名前",
                           "NAME2=", "ADDRESS1=自分の住所", "ADDRESS2=自分のアパート名"}));
}

TEST_F(PrintSettingsStoreTest, PrinterOffsetReplacesTheFrameOnlyBetweenZeroAndSix)
{
    PrintSettings s;
    s.unprintableFrame = 3;
    s.bindingMargin = 8;
    const struct {
        std::optional<double> offset;
        int frame;
    } cases[] = {
        {std::nullopt, 3}, {0.0, 3},
        {0.4, 3},          {0.6, 1},
        {4.2, 4},          {5.4, 5},
        {5.6, 3},  // rounds to 6
        {-2.0, 3},         {std::numeric_limits<double>::quiet_NaN(), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdoptedUnprintableFrame(s, c.offset), c.frame) << (c.offset ? *c.offset : -99.0);
    }
    s.bindingMargin = 4;  // an offset equal to the binding margin is not taken
    EXPECT_EQ(AdoptedUnprintableFrame(s, 4.0), 3);

    PrintSettings run = s;
    PrintStartUp withPrinter(run, [] { return std::optional<double>(2.0); });
    withPrinter.AdoptPrinterMargin();
    EXPECT_EQ(run.unprintableFrame, 2);
    PrintStartUp withoutPrinter(run);
    withoutPrinter.AdoptPrinterMargin();
    EXPECT_EQ(run.unprintableFrame, 2);
}

TEST_F(PrintSettingsStoreTest, DefaultsReportAFileThatCannotBeWritten)
{
    SettingsFile missing(dir_.filePath(QStringLiteral("no/such/dir/kvgame.ini")), kMain);
    EXPECT_FALSE(WriteDefaultPrintSettings(missing));
    EXPECT_FALSE(missing.LastError().isEmpty());
}

TEST_F(PrintSettingsStoreTest, ReadLoadsDefaultsOfThePaperSize)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    const PrintSettings s = Read(0);
    EXPECT_EQ(s.paperSize, 0);
    EXPECT_EQ(s.unprintableFrame, 3);
    EXPECT_EQ(s.titleStyle, 1);
    EXPECT_EQ(s.holeMarks, 1);
    EXPECT_EQ(s.backingSheet, 0);
    EXPECT_EQ(s.tabStop, 4);
    EXPECT_EQ(s.shadingColor, 0xEEEEEE);
    EXPECT_EQ(s.cutLineColor, 0x666666);
    EXPECT_EQ(s.footerDown, 0);
    EXPECT_EQ(s.bindingMargin, 8);
    EXPECT_EQ(s.cardWidth, 88);
    EXPECT_EQ(s.usableHeight, 170 - 3);
    EXPECT_EQ(s.titleTop, 4);
    EXPECT_EQ(s.dataTop, 9);
    EXPECT_EQ(s.baseFooterHeight, 156);
    EXPECT_EQ(s.footerLine, 156);
    EXPECT_EQ(s.headFont.name, "ＭＳ ゴシック");
    EXPECT_EQ(s.headFont.size, 12.0f);
    EXPECT_EQ(s.dataFont.name, "ＭＳ 明朝");
    EXPECT_EQ(s.dataFont.size, 9.0f);
    EXPECT_EQ(s.defaultFont.name, "ＭＳ ゴシック");
    EXPECT_EQ(s.defaultFont.size, 9.0f);
}

TEST_F(PrintSettingsStoreTest, FootDownSignIsTheFlagAndItsSizeMovesTheFooter)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    struct Case {
        const char* stored;
        int flag;
        int footerLine;  // SIZE_BIBLE's base is 156
    };
    for (const Case& c : {Case{"-4", 0, 156}, Case{"4", 1, 160}, Case{"2.6", 1, 159},
                          Case{"&H4", 1, 160}, Case{"-0.5", 0, 156}, Case{"", 1, 156}}) {
        SetMain("FOOT_DOWN", c.stored);
        const PrintSettings s = Read(0);
        EXPECT_EQ(s.footerDown, c.flag) << c.stored;
        EXPECT_EQ(s.footerLine, c.footerLine) << c.stored;
        EXPECT_EQ(s.baseFooterHeight, 156) << c.stored;
    }
}

TEST_F(PrintSettingsStoreTest, SaveChangesOnlyTheSignOfFootDown)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    struct Case {
        const char* stored;
        int flag;
        const char* written;
    };
    for (const Case& c :
         {Case{"4", 0, "-4"}, Case{"-4", 1, "4"}, Case{"4", 1, "4"}, Case{"-2.6", 1, "3"}}) {
        SetMain("FOOT_DOWN", c.stored);
        PrintSettings s = Read(0);
        s.footerDown = c.flag;
        ASSERT_TRUE(WritePrintSettings(settings_, s));
        EXPECT_EQ(settings_.ReadSetting(QString(), "FOOT_DOWN"), c.written) << c.stored;
        // The base footer height is saved, not the moved footer line.
        EXPECT_EQ(settings_.ReadSetting("SIZE_BIBLE", "FOOT_HEIGHT"), "156") << c.stored;
    }
}

TEST_F(PrintSettingsStoreTest, TabStopZeroReadsAsFour)
{
    for (const auto& [stored, expected] : {std::pair{"0", 4}, {"", 4}, {"8", 8}}) {
        SetMain("TABSTOP", stored);
        EXPECT_EQ(Read(0).tabStop, expected) << stored;
    }
}

TEST_F(PrintSettingsStoreTest, ColoursRoundTrip)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    PrintSettings s = Read(0);
    s.lineColor = 0xFF0000;
    ASSERT_TRUE(WritePrintSettings(settings_, s));
    EXPECT_EQ(settings_.ReadSetting(QString(), "AMIKAKE_COLOR"), "&HEEEEEE");
    EXPECT_EQ(settings_.ReadSetting(QString(), "KIRITORI_COLOR"), "&H666666");
    EXPECT_EQ(settings_.ReadSetting(QString(), "LINE_COLOR"), "16711680");

    s.shadingColor = 0x0000FF;
    s.cutLineColor = 0;
    ASSERT_TRUE(WritePrintSettings(settings_, s));
    EXPECT_EQ(settings_.ReadSetting(QString(), "AMIKAKE_COLOR"), "&HFF");
    EXPECT_EQ(settings_.ReadSetting(QString(), "KIRITORI_COLOR"), "&H0");
    const PrintSettings back = Read(0);
    EXPECT_EQ(back.shadingColor, 0x0000FF);
    EXPECT_EQ(back.cutLineColor, 0);
    EXPECT_EQ(back.lineColor, 0xFF0000);

    // "&H" text is unsigned: all bits set is not -1.
    SetMain("AMIKAKE_COLOR", "&HFFFFFFFF");
    EXPECT_EQ(Read(0).shadingColor, 0xFFFFFFFFll);
}

TEST_F(PrintSettingsStoreTest, IndexOutsideTheTableKeepsSizeValues)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    for (int index : {-1, 14}) {
        SetMain("YOHAKU", "3");
        PrintSettings s = Read(0);
        SetMain("YOHAKU", "5");
        ReadPrintSettings(settings_, index, s);
        EXPECT_EQ(s.paperSize, index);
        EXPECT_EQ(s.unprintableFrame, 5) << index;  // main section still loaded
        EXPECT_EQ(s.cardWidth, 88) << index;
        EXPECT_EQ(s.usableHeight, 167) << index;
        EXPECT_EQ(s.dataFont.name, "ＭＳ 明朝") << index;

        // Saving then leaves every size section alone.
        const QStringList bible = SectionLines("SIZE_BIBLE");
        s.cardWidth = 1;
        ASSERT_TRUE(WritePrintSettings(settings_, s));
        EXPECT_EQ(SectionLines("SIZE_BIBLE"), bible) << index;
        EXPECT_EQ(settings_.ReadSetting(QString(), "YOUSI"), QString::number(index));
    }
}

TEST_F(PrintSettingsStoreTest, PickingAnotherSizeShowsItsStoredValues)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    PrintSettings s = Read(0);
    s.cardWidth = 80;
    s.dataFont = {QStringLiteral("IPAMincho"), 10.5f};
    ASSERT_TRUE(WritePrintSettings(settings_, s));

    s.cardWidth = 50;  // edited, not saved
    ReadPrintSettings(settings_, 5, s);
    EXPECT_EQ(s.paperSize, 5);
    EXPECT_EQ(s.cardWidth, 140);  // SIZE_A5
    EXPECT_EQ(s.usableHeight, 190 - 3);
    EXPECT_EQ(s.dataFont.name, "ＭＳ 明朝");
    EXPECT_EQ(s.headFont.size, 18.0f);

    ReadPrintSettings(settings_, 0, s);
    EXPECT_EQ(s.cardWidth, 80);
    EXPECT_EQ(s.dataFont.name, "IPAMincho");
    EXPECT_EQ(s.dataFont.size, 10.5f);
    EXPECT_EQ(settings_.ReadSetting("SIZE_BIBLE", "DATA_FONTSIZE"), "10.5");
}

TEST_F(PrintSettingsStoreTest, SaveOnEmptyFileWritesTheDialogKeysInOrder)
{
    PrintSettings s;
    s.paperSize = 13;
    s.headFont.name = s.dataFont.name = s.defaultFont.name = QStringLiteral("F");
    ASSERT_TRUE(WritePrintSettings(settings_, s));
    EXPECT_EQ(SectionNames(), QStringList({kMain, "SIZE_CARD"}));
    EXPECT_EQ(SectionKeys(kMain),
              QStringList({"YOUSI", "YOHAKU", "AMIKAKE_COLOR", "LINE_COLOR", "HEAD_COLOR",
                           "DEFAULT_COLOR", "DATA_COLOR", "TABSTOP", "KAZARI", "ANAAKE",
                           "KIRITORI_COLOR", "DAISI", "FOOT_DOWN"}));
    // HEIGHT and HEAD_FONTSIZE are never saved.
    EXPECT_EQ(
        SectionKeys("SIZE_CARD"),
        QStringList({"LEFT", "WIDTH", "HEAD_HEIGHT", "DATA_HEIGHT", "FOOT_HEIGHT", "HEAD_FONTNAME",
                     "DATA_FONTNAME", "DATA_FONTSIZE", "DEFAULT_FONTNAME", "DEFAULT_FONTSIZE"}));
}

TEST_F(PrintSettingsStoreTest, FontNameOutsideCp932SavesNothing)
{
    ASSERT_TRUE(WriteDefaultPrintSettings(settings_));
    const QByteArray before = FileBytes();
    PrintSettings s = Read(0);
    s.cardWidth = 70;
    s.defaultFont.name = QStringLiteral("한글");
    EXPECT_FALSE(WritePrintSettings(settings_, s));
    EXPECT_TRUE(settings_.LastError().contains(QStringLiteral("한")));
    EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace kv
