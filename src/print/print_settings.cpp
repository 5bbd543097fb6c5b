#include "print/print_settings.h"

#include "platform/code_page.h"
#include "platform/numeric_text.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace kv {

const std::array<PaperSize, kPaperSizeCount>& PaperSizes()
{
    // Defaults: LEFT, WIDTH, HEIGHT, HEAD_HEIGHT, DATA_HEIGHT, FOOT_HEIGHT (mm),
    // HEAD_FONTSIZE, DEFAULT_FONTSIZE, DATA_FONTSIZE (points).
    // clang-format off
    static const std::array<PaperSize, kPaperSizeCount> sizes = {{
        {0, QStringLiteral("バイブル 6穴(約17cm×9cm)"), QStringLiteral("SIZE_BIBLE"), {8, 88, 170, 4, 9, 156, 12, 9, 9}},
        {1, QStringLiteral("ポケット 6穴(約12cm×8cm)"), QStringLiteral("SIZE_POKET"), {8, 70, 125, 4, 9, 112, 9, 8, 7}},
        {2, QStringLiteral("ミニ     5穴(約10cm×6cm)"), QStringLiteral("SIZE_MINI"), {6, 57, 105, 3, 6, 91, 7, 7, 6}},
        {3, QStringLiteral("ナロー   6穴(約17cm×8cm)"), QStringLiteral("SIZE_NARROW"), {8, 74, 170, 4, 9, 156, 12, 9, 9}},
        {4, QStringLiteral("手帳     8穴(約14cm×8cm)"), QStringLiteral("SIZE_TECHO8"), {8, 81, 140, 8, 13, 126, 12, 9, 9}},
        {5, QStringLiteral("Ａ５     6穴 20穴"), QStringLiteral("SIZE_A5"), {12, 140, 190, 10, 17, 186, 18, 10, 9}},
        {6, QStringLiteral("Ａ６     (A4を4つ折り)"), QStringLiteral("SIZE_A6"), {10, 95, 148, 4, 9, 134, 12, 9, 9}},
        {7, QStringLiteral("Ｂ５     26穴"), QStringLiteral("SIZE_B5"), {12, 177, 252, 20, 30, 236, 15, 12, 12}},
        {8, QStringLiteral("Ｂ６     "), QStringLiteral("SIZE_B6"), {8, 120, 180, 4, 9, 166, 12, 9, 9}},
        {9, QStringLiteral("Ａ４     2穴"), QStringLiteral("SIZE_A4"), {17, 200, 292, 18, 26, 281, 15, 13, 13}},
        {10, QStringLiteral("Ａ３     "), QStringLiteral("SIZE_A3"), {10, 290, 400, 32, 52, 400, 30, 24, 24}},
        {11, QStringLiteral("Letter   2穴"), QStringLiteral("SIZE_LETTER"), {17, 206, 260, 15, 25, 250, 15, 12, 12}},
        {12, QStringLiteral("付箋大   (約12cm×8cm)"), QStringLiteral("SIZE_FUSEN_DAI"), {1, 75, 128, 1, 5, 120, 9, 8, 8}},
        {13, QStringLiteral("カード   (約8cm×6cm)"), QStringLiteral("SIZE_CARD"), {0, 55, 85, 2, 5, 80, 5, 5, 5}},
    }};
    // clang-format on
    return sizes;
}

const PaperSize* PaperSizeAt(int index)
{
    if (index < 0 || index >= kPaperSizeCount) return nullptr;
    return &PaperSizes()[static_cast<std::size_t>(index)];
}

const std::array<int, kPaperSizeCount>& DefaultsWriteOrder()
{
    // The stored section order; it differs from the list order from A6 on.
    static constexpr std::array<int, kPaperSizeCount> order = {
        0,   // SIZE_BIBLE
        1,   // SIZE_POKET
        2,   // SIZE_MINI
        3,   // SIZE_NARROW
        4,   // SIZE_TECHO8
        6,   // SIZE_A6
        5,   // SIZE_A5
        9,   // SIZE_A4
        10,  // SIZE_A3
        11,  // SIZE_LETTER
        8,   // SIZE_B6
        7,   // SIZE_B5
        12,  // SIZE_FUSEN_DAI
        13,  // SIZE_CARD
    };
    return order;
}

namespace {

struct PostcardKey {
    QStringView key;
    QStringView card;  // KVPOST_CARD
    QStringView l4;    // KVPOST_L4
};

// In the stored order; each position group as X, Y, S.
constexpr std::array kLayoutKeys = {
    PostcardKey{u"YOKO", u"-3", u"-6"},
    PostcardKey{u"TATE", u"-3", u"-3"},
    PostcardKey{u"FONT", u"ＭＳ 明朝", u"ＭＳ 明朝"},
    PostcardKey{u";FONT", u"ＭＳ ゴシック", u"ＭＳ ゴシック"},
    PostcardKey{u"ZIP_X", u"43", u"36"},
    PostcardKey{u"ZIP_Y", u"15", u"33"},
    PostcardKey{u"ZIP_S", u"12", u"12"},
    PostcardKey{u"ADDRESS1_X", u"85", u"75"},
    PostcardKey{u"ADDRESS1_Y", u"25", u"43"},
    PostcardKey{u"ADDRESS1_S", u"18", u"18"},
    PostcardKey{u"ADDRESS2_X", u"75", u"66"},
    PostcardKey{u"ADDRESS2_Y", u"35", u"53"},
    PostcardKey{u"ADDRESS2_S", u"18", u"18"},
    PostcardKey{u"OFFICE_X", u"65", u"58"},
    PostcardKey{u"OFFICE_Y", u"26", u"47"},
    PostcardKey{u"OFFICE_S", u"14", u"14"},
    PostcardKey{u"NAME_X", u"48", u"42"},
    PostcardKey{u"NAME_Y", u"40", u"61"},
    PostcardKey{u"NAME_S", u"24", u"24"},
    PostcardKey{u"NAME2_X", u"35", u"28"},
    PostcardKey{u"NAME2_Y", u"66", u"81"},
    PostcardKey{u"NAME2_S", u"24", u"24"},
    PostcardKey{u"SASIDASI", u"1", u"0"},
    PostcardKey{u"S_ZIP_X", u"6.2", u"7"},
    PostcardKey{u"S_ZIP_Y", u"128", u"86"},
    PostcardKey{u"S_ZIP_S", u"8", u"8"},
    PostcardKey{u"S_ADDRESS1_X", u"24", u"24"},
    PostcardKey{u"S_ADDRESS1_Y", u"66", u"93"},
    PostcardKey{u"S_ADDRESS1_S", u"8", u"8"},
    PostcardKey{u"S_ADDRESS2_X", u"18", u"18"},
    PostcardKey{u"S_ADDRESS2_Y", u"71", u"101"},
    PostcardKey{u"S_ADDRESS2_S", u"8", u"8"},
    PostcardKey{u"S_NAME1_X", u"11", u"11"},
    PostcardKey{u"S_NAME1_Y", u"74", u"104"},
    PostcardKey{u"S_NAME1_S", u"8", u"8"},
    PostcardKey{u"S_NAME2_X", u"6", u"6"},
    PostcardKey{u"S_NAME2_Y", u"74", u"105"},
    PostcardKey{u"S_NAME2_S", u"8", u"8"},
};

struct SenderKey {
    QStringView key;
    QStringView value;
};

// Written once: a sender name of the user's own (NAME1) is never replaced.
constexpr std::array kSenderKeys = {
    SenderKey{u"NAME1", u"自分の名前"},
    SenderKey{u"NAME2", u""},
    SenderKey{u"ZIP", u"999-9999"},
    SenderKey{u"ADDRESS1", u"自分の住所"},
    SenderKey{u"ADDRESS2", u"自分のアパート名"},
};

}  // namespace

bool WritePostcardDefaults(SettingsFile& settings)
{
    bool ok = true;
    const QString sender = QStringLiteral("KVPOST");
    if (settings.ReadSetting(sender, QStringLiteral("NAME1")).isEmpty()) {
        for (const SenderKey& k : kSenderKeys)
            ok = settings.WriteSetting(sender, k.key.toString(), k.value.toString()) && ok;
    }
    const QString card = QStringLiteral("KVPOST_CARD");
    for (const PostcardKey& k : kLayoutKeys)
        ok = settings.WriteSetting(card, k.key.toString(), k.card.toString()) && ok;
    const QString l4 = QStringLiteral("KVPOST_L4");
    for (const PostcardKey& k : kLayoutKeys)
        ok = settings.WriteSetting(l4, k.key.toString(), k.l4.toString()) && ok;
    return ok;
}

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kMincho = QStringLiteral("ＭＳ 明朝");

struct MainDefault {
    QStringView key;
    QStringView value;
    bool onlyWhenEmpty = false;  // keeps a value the user already has
};

// In the stored order. COLOR is written here only and never read.
constexpr std::array kMainDefaults = {
    MainDefault{u"YOUSI", u"0"},
    MainDefault{u"YOHAKU", u"3"},
    MainDefault{u"KAZARI", u"1"},
    MainDefault{u"ANAAKE", u"1"},
    MainDefault{u"COLOR", u"0"},
    MainDefault{u"LINE_COLOR", u"0"},
    MainDefault{u"HEAD_COLOR", u"0"},
    MainDefault{u"DATA_COLOR", u"0"},
    MainDefault{u"DEFAULT_COLOR", u"0"},
    MainDefault{u"AMIKAKE_COLOR", u"&HEEEEEE"},
    MainDefault{u"KIRITORI_COLOR", u"&H666666"},
    MainDefault{u"TABSTOP", u"4"},
    MainDefault{u"FOOT_DOWN", u"-4", true},
    MainDefault{u"DAISI", u"0"},
};

// A colour is a colour index or an RGB value; "&H" text reads as unsigned 32-bit.
qint64 ColourValue(QStringView text)
{
    const double v = std::nearbyint(NumericValue(text));
    return static_cast<qint64>(
        std::clamp(v, static_cast<double>(std::numeric_limits<qint32>::min()),
                   static_cast<double>(std::numeric_limits<quint32>::max())));
}

float FontSizeValue(QStringView text)
{
    return static_cast<float>(std::clamp(NumericValue(text), -static_cast<double>(FLT_MAX),
                                         static_cast<double>(FLT_MAX)));
}

class SectionReader {
public:
    SectionReader(SettingsFile& file, QString section) : file_(file), section_(std::move(section))
    {
    }

    QString Text(const QString& key) { return file_.ReadSetting(section_, key); }
    int Int16(const QString& key) { return Int16Value(Text(key)); }
    qint64 Colour(const QString& key) { return ColourValue(Text(key)); }
    FontSetting Font(const QString& nameKey, const QString& sizeKey)
    {
        return FontSetting{Text(nameKey).trimmed(), FontSizeValue(Text(sizeKey))};
    }

private:
    SettingsFile& file_;
    QString section_;
};

// Writes keys of one section; ok_ becomes false when any write fails.
class SectionWriter {
public:
    SectionWriter(SettingsFile& file, QString section, bool& ok)
        : file_(file), section_(std::move(section)), ok_(ok)
    {
    }

    void Text(const QString& key, const QString& value)
    {
        ok_ = file_.WriteSetting(section_, key, value) && ok_;
    }
    void Number(const QString& key, qint64 value) { Text(key, QString::number(value)); }
    void Hex(const QString& key, qint64 value) { Text(key, HexText(static_cast<quint32>(value))); }
    void FontSize(const QString& key, float size)
    {
        Text(key, QString::number(static_cast<double>(size), 'g', 7));
    }

private:
    SettingsFile& file_;
    QString section_;
    bool& ok_;
};

void WriteSizeDefaults(SettingsFile& settings, const PaperSize& size, bool& ok)
{
    const PaperSizeDefaults& d = size.defaults;
    SectionWriter w(settings, size.section, ok);
    w.Number(QStringLiteral("LEFT"), d.left);
    w.Number(QStringLiteral("WIDTH"), d.width);
    w.Number(QStringLiteral("HEIGHT"), d.height);
    w.Number(QStringLiteral("HEAD_HEIGHT"), d.headHeight);
    w.Number(QStringLiteral("DATA_HEIGHT"), d.dataHeight);
    w.Number(QStringLiteral("FOOT_HEIGHT"), d.footHeight);
    w.Text(QStringLiteral("HEAD_FONTNAME"), kGothic);
    w.Number(QStringLiteral("HEAD_FONTSIZE"), d.headFontSize);
    w.Text(QStringLiteral("DEFAULT_FONTNAME"), kGothic);
    w.Number(QStringLiteral("DEFAULT_FONTSIZE"), d.defaultFontSize);
    w.Text(QStringLiteral("DATA_FONTNAME"), kMincho);
    w.Number(QStringLiteral("DATA_FONTSIZE"), d.dataFontSize);
}

}  // namespace

bool WriteDefaultPrintSettings(SettingsFile& settings)
{
    SettingsFile::Batch batch(settings);
    bool ok = true;
    SectionWriter main(settings, QString(), ok);
    for (const MainDefault& d : kMainDefaults) {
        const QString key = d.key.toString();
        if (d.onlyWhenEmpty && !settings.ReadSetting(QString(), key).isEmpty()) continue;
        main.Text(key, d.value.toString());
    }
    for (int index : DefaultsWriteOrder()) WriteSizeDefaults(settings, *PaperSizeAt(index), ok);
    ok = WritePostcardDefaults(settings) && ok;
    return batch.Commit() && ok;
}

void ReadPrintSettings(SettingsFile& settings, int paperIndex, PrintSettings& out)
{
    out.paperSize = paperIndex;
    out.mainSection = settings.MainSection();

    SectionReader main(settings, QString());
    out.unprintableFrame = main.Int16(QStringLiteral("YOHAKU"));
    out.shadingColor = main.Colour(QStringLiteral("AMIKAKE_COLOR"));
    out.lineColor = main.Colour(QStringLiteral("LINE_COLOR"));
    out.headColor = main.Colour(QStringLiteral("HEAD_COLOR"));
    out.defaultColor = main.Colour(QStringLiteral("DEFAULT_COLOR"));
    out.dataColor = main.Colour(QStringLiteral("DATA_COLOR"));
    out.titleStyle = main.Int16(QStringLiteral("KAZARI"));
    out.holeMarks = main.Int16(QStringLiteral("ANAAKE"));
    out.cutLineColor = main.Colour(QStringLiteral("KIRITORI_COLOR"));
    out.backingSheet = main.Int16(QStringLiteral("DAISI"));

    // The sign of FOOT_DOWN is the flag, its size the distance the footer moves down.
    const double footDown = NumericValue(main.Text(QStringLiteral("FOOT_DOWN")));
    out.footerDown = footDown < 0 ? 0 : 1;

    out.tabStop = main.Int16(QStringLiteral("TABSTOP"));
    if (out.tabStop == 0) out.tabStop = 4;

    const PaperSize* size = PaperSizeAt(paperIndex);
    if (!size) return;
    SectionReader s(settings, size->section);
    out.bindingMargin = s.Int16(QStringLiteral("LEFT"));
    out.titleTop = s.Int16(QStringLiteral("HEAD_HEIGHT"));
    out.dataTop = s.Int16(QStringLiteral("DATA_HEIGHT"));
    out.baseFooterHeight = s.Int16(QStringLiteral("FOOT_HEIGHT"));
    out.footerLine = out.footerDown == 1 ? RoundToInt(out.baseFooterHeight + std::fabs(footDown))
                                         : out.baseFooterHeight;
    out.cardWidth = s.Int16(QStringLiteral("WIDTH"));
    out.usableHeight = s.Int16(QStringLiteral("HEIGHT")) - out.unprintableFrame;
    out.headFont = s.Font(QStringLiteral("HEAD_FONTNAME"), QStringLiteral("HEAD_FONTSIZE"));
    out.dataFont = s.Font(QStringLiteral("DATA_FONTNAME"), QStringLiteral("DATA_FONTSIZE"));
    out.defaultFont =
        s.Font(QStringLiteral("DEFAULT_FONTNAME"), QStringLiteral("DEFAULT_FONTSIZE"));
}

bool WritePrintSettings(SettingsFile& settings, const PrintSettings& in)
{
    const PaperSize* size = PaperSizeAt(in.paperSize);

    // A font name CP932 cannot hold is refused before anything is written, so a save
    // is all or nothing; the refused write leaves the file as it was and sets the message.
    if (size) {
        const std::array<std::pair<QString, const QString*>, 3> names = {{
            {QStringLiteral("HEAD_FONTNAME"), &in.headFont.name},
            {QStringLiteral("DATA_FONTNAME"), &in.dataFont.name},
            {QStringLiteral("DEFAULT_FONTNAME"), &in.defaultFont.name},
        }};
        for (const auto& [key, name] : names) {
            if (!EncodeCp932(*name).ok()) {
                settings.WriteSetting(size->section, key, *name);
                return false;
            }
        }
    }

    SettingsFile::Batch batch(settings);
    bool ok = true;
    SectionWriter main(settings, QString(), ok);
    main.Number(QStringLiteral("YOUSI"), in.paperSize);
    main.Number(QStringLiteral("YOHAKU"), in.unprintableFrame);
    main.Hex(QStringLiteral("AMIKAKE_COLOR"), in.shadingColor);
    main.Number(QStringLiteral("LINE_COLOR"), in.lineColor);
    main.Number(QStringLiteral("HEAD_COLOR"), in.headColor);
    main.Number(QStringLiteral("DEFAULT_COLOR"), in.defaultColor);
    main.Number(QStringLiteral("DATA_COLOR"), in.dataColor);
    main.Number(QStringLiteral("TABSTOP"), in.tabStop);
    main.Number(QStringLiteral("KAZARI"), in.titleStyle);
    main.Number(QStringLiteral("ANAAKE"), in.holeMarks);
    main.Hex(QStringLiteral("KIRITORI_COLOR"), in.cutLineColor);
    main.Number(QStringLiteral("DAISI"), in.backingSheet);

    // Only the sign changes; the distance stays as stored.
    const QString footDownKey = QStringLiteral("FOOT_DOWN");
    const int distance =
        RoundToInt(std::fabs(NumericValue(settings.ReadSetting(QString(), footDownKey))));
    main.Number(footDownKey, in.footerDown != 0 ? distance : -distance);

    // HEIGHT and HEAD_FONTSIZE keep their defaults: the dialog does not edit them.
    if (size) {
        SectionWriter s(settings, size->section, ok);
        s.Number(QStringLiteral("LEFT"), in.bindingMargin);
        s.Number(QStringLiteral("WIDTH"), in.cardWidth);
        s.Number(QStringLiteral("HEAD_HEIGHT"), in.titleTop);
        s.Number(QStringLiteral("DATA_HEIGHT"), in.dataTop);
        s.Number(QStringLiteral("FOOT_HEIGHT"), in.baseFooterHeight);
        s.Text(QStringLiteral("HEAD_FONTNAME"), in.headFont.name);
        s.Text(QStringLiteral("DATA_FONTNAME"), in.dataFont.name);
        s.FontSize(QStringLiteral("DATA_FONTSIZE"), in.dataFont.size);
        s.Text(QStringLiteral("DEFAULT_FONTNAME"), in.defaultFont.name);
        s.FontSize(QStringLiteral("DEFAULT_FONTSIZE"), in.defaultFont.size);
    }
    return batch.Commit() && ok;
}

bool PrintStartUp::WriteDefaultPrintSettings(SettingsFile& file)
{
    return kv::WriteDefaultPrintSettings(file);
}

void PrintStartUp::ReadPrintSettings(SettingsFile& file, int paperIndex)
{
    kv::ReadPrintSettings(file, paperIndex, settings_);
}

int AdoptedUnprintableFrame(const PrintSettings& settings, std::optional<double> leftOffsetMm)
{
    if (!leftOffsetMm || !std::isfinite(*leftOffsetMm)) return settings.unprintableFrame;
    const int offset = RoundToInt(*leftOffsetMm);
    if (offset > 0 && offset < 6 && offset != settings.bindingMargin) return offset;
    return settings.unprintableFrame;
}

void PrintStartUp::AdoptPrinterMargin()
{
    // For this run only: the file keeps its value until the print options are saved.
    if (leftOffset_) settings_.unprintableFrame = AdoptedUnprintableFrame(settings_, leftOffset_());
}

}  // namespace kv
