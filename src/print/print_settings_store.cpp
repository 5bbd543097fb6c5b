#include "print/print_settings_store.h"

#include "platform/code_page.h"
#include "platform/numeric_text.h"
#include "print/paper_sizes.h"
#include "print/postcard_defaults.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace kv {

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
    return static_cast<qint64>(std::clamp(v, static_cast<double>(std::numeric_limits<qint32>::min()),
                                          static_cast<double>(std::numeric_limits<quint32>::max())));
}

float FontSizeValue(QStringView text)
{
    return static_cast<float>(std::clamp(NumericValue(text), -static_cast<double>(FLT_MAX),
                                         static_cast<double>(FLT_MAX)));
}

class SectionReader {
public:
    SectionReader(SettingsFile& file, QString section) : file_(file), section_(std::move(section)) {}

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
        : file_(file), section_(std::move(section)), ok_(ok) {}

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
    out.footerLine = out.footerDown == 1
                         ? RoundToInt(out.baseFooterHeight + std::fabs(footDown))
                         : out.baseFooterHeight;
    out.cardWidth = s.Int16(QStringLiteral("WIDTH"));
    out.usableHeight = s.Int16(QStringLiteral("HEIGHT")) - out.unprintableFrame;
    out.headFont = s.Font(QStringLiteral("HEAD_FONTNAME"), QStringLiteral("HEAD_FONTSIZE"));
    out.dataFont = s.Font(QStringLiteral("DATA_FONTNAME"), QStringLiteral("DATA_FONTSIZE"));
    out.defaultFont = s.Font(QStringLiteral("DEFAULT_FONTNAME"), QStringLiteral("DEFAULT_FONTSIZE"));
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
    const int distance = RoundToInt(std::fabs(NumericValue(settings.ReadSetting(QString(), footDownKey))));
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

void PrintStartUp::AdoptPrinterMargin()
{
    // The printer's left offset is asked for once printing exists; until then the
    // unprintable frame stays as stored.
}

}  // namespace kv
