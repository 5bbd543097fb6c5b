// The print options dialog: its lists, the settings loader, the paper-size advice, the
// font checks, the swallowed keys of the paper list and exactly what saving writes.

#include "print/dialogs/print_options_dialog.h"

#include "platform/code_page.h"
#include "platform/numeric_text.h"
#include "platform/settings_file.h"
#include "print/gui/painter_surface.h"
#include "print/print_settings.h"
#include "support/file_bytes.h"
#include "support/program_directory.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <memory>

using kv::PrintOptionsDialog;

namespace {

// A first run's settings file; extra lines replace keys of the main section first.
struct Options {
    kv::test::TempProgramDirectory program;
    kv::test::ScriptedDialogs dialogs;
    kv::PrintSettings settings;
    std::unique_ptr<PrintOptionsDialog> dialog;

    explicit Options(const QList<std::pair<QString, QString>>& mainKeys = {})
    {
        kv::SettingsFile& file = *program.env.settings;
        // As a first run writes it.
        file.WriteSetting(QString(), QStringLiteral("VERSION"), kv::kProgramVersion);
        file.WriteSetting(QString(), QStringLiteral("ID"), QString());
        kv::WriteDefaultPrintSettings(file);
        for (const auto& [key, value] : mainKeys) file.WriteSetting(QString(), key, value);
        const int paper = kv::Int16Value(file.ReadSetting(QString(), QStringLiteral("YOUSI")));
        kv::ReadPrintSettings(file, paper, settings);
        program.env.imeKanaSwitch =
            kv::Int16Value(file.ReadSetting(QString(), QStringLiteral("IMEKANA")));
        dialog = std::make_unique<PrintOptionsDialog>(settings, program.env, dialogs);
    }

    template <class W>
    W* As(const QString& name) const
    {
        W* w = dialog->ControlAs<W>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }
    QComboBox* Combo(const QString& name) const { return As<QComboBox>(name); }
    QString Path() const { return program.env.settings->Path(); }
    QString Read(const QString& section, const QString& key) const
    {
        return program.env.settings->ReadSetting(section, key);
    }
};

// "[section]" and "key=value" lines of the file, one entry per key with its section.
QSet<QString> KeyLines(const QByteArray& bytes)
{
    QSet<QString> lines;
    QString section;
    for (const QString& line : kv::DecodeCp932(bytes).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            section = line;
        else if (!line.isEmpty())
            lines.insert(section + line);
    }
    return lines;
}

QStringList KeysOf(const QSet<QString>& lines)
{
    QStringList keys;
    for (const QString& l : lines) keys << l.section(u'=', 0, 0);
    keys.sort();
    return keys;
}

class PrintOptionsDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // As the program does at start-up: the Japanese font names map to the IPA fonts.
    void initTestCase() { kv::InstallJapaneseFontSubstitutes(); }

    void ListsAndStartingSelection()
    {
        Options o;
        QCOMPARE(o.As<QListWidget>("Cmb_Yousi")->count(), kv::kPaperSizeCount);
        QCOMPARE(o.As<QListWidget>("Cmb_Yousi")->currentRow(), 0);
        QCOMPARE(o.Combo("Cmb_Color(0)")->count(), 20);
        QCOMPARE(o.Combo("Cmb_Color(2)")->count(), 8);
        QCOMPARE(o.Combo("Cmb_Color_amikake")->count(), 6);
        QCOMPARE(o.Combo("Cmb_size(2)")->currentText(), QStringLiteral(" 9"));
        QCOMPARE(o.Combo("Cmb_Font(1)")->currentText(), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(o.Combo("Cmb_Font(2)")->currentText(), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(o.Combo("Cmb_Font(1)")->itemText(4), QStringLiteral("-------------------"));
        QCOMPARE(o.As<QLineEdit>("Txt_x")->text(), QStringLiteral("8"));
        // The activate handler fills the rest when the dialog shows.
        o.dialog->show();
        QCOMPARE(o.As<QLineEdit>("Txt_Yohaku")->text(), QStringLiteral("3"));
        QCOMPARE(o.Combo("Cmb_TitleType")->currentIndex(), 1);
        QVERIFY(o.As<QCheckBox>("chk_anaake")->isChecked());
        QVERIFY(o.As<QCheckBox>("Chk_kiritori_color")->isChecked());
        QVERIFY(!o.As<QCheckBox>("Chk_foot_Down")->isChecked());
        QVERIFY(o.As<QCheckBox>("Chk_daisi")->isHidden());
        QVERIFY(!o.As<QLineEdit>("Txt_y_head")->isEnabled());
    }

    void FontListLeavesOutVerticalFontsAndTheFourJapaneseNames()
    {
        const QStringList entries =
            kv::FontEntries({QStringLiteral("DejaVu Sans"), QStringLiteral("@IPAGothic"),
                             QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAGothic")});
        QCOMPARE(entries.mid(4),
                 QStringList({QStringLiteral("-------------------"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("IPAGothic")}));
    }

    void StoredColoursOutsideTheListsShowAsOther()
    {
        Options o({{QStringLiteral("AMIKAKE_COLOR"), QStringLiteral("&HCCCCCC")},
                   {QStringLiteral("LINE_COLOR"), QStringLiteral("19")},
                   {QStringLiteral("HEAD_COLOR"), QStringLiteral("25")},
                   {QStringLiteral("DATA_COLOR"), QStringLiteral("-3")}});
        QComboBox* shading = o.Combo("Cmb_Color_amikake");
        QCOMPARE(shading->count(), 7);
        QCOMPARE(shading->currentIndex(), 6);
        QCOMPARE(shading->currentText(), QStringLiteral("指定"));
        QCOMPARE(o.Combo("Cmb_Color(0)")->currentText(), QStringLiteral("ﾊﾟｽﾃﾙ"));
        QCOMPARE(o.Combo("Cmb_Color(1)")->currentText(), QStringLiteral("指定"));
        QCOMPARE(o.Combo("Cmb_Color(2)")->currentIndex(), 0);  // negative counts as 0

        o.dialog->show();
        QVERIFY(o.dialog->Save());
        QCOMPARE(o.Read(QString(), QStringLiteral("AMIKAKE_COLOR")), QStringLiteral("&HCCCCCC"));
        QCOMPARE(o.Read(QString(), QStringLiteral("LINE_COLOR")), QStringLiteral("19"));
        QCOMPARE(o.Read(QString(), QStringLiteral("HEAD_COLOR")), QStringLiteral("25"));
        QCOMPARE(o.Read(QString(), QStringLiteral("DATA_COLOR")), QStringLiteral("0"));
    }

    void FontChoicesAreChecked()
    {
        Options o;
        QComboBox* title = o.Combo("Cmb_Font(1)");
        // The separator jumps back to the first entry without a word.
        title->setCurrentIndex(4);
        Q_EMIT title->activated(4);
        QCOMPARE(title->currentIndex(), 0);
        QVERIFY(o.dialogs.shown.isEmpty());

        // A font below the separator is kept, with the warning.
        title->setCurrentIndex(5);
        const QString chosen = title->currentText();
        Q_EMIT title->activated(5);
        QCOMPARE(o.dialogs.Messages(), QStringList{kv::kNonJapaneseFontMessage});
        QCOMPARE(o.dialogs.shown.at(0).style, 32);
        QCOMPARE(title->currentText(), chosen);
        QCOMPARE(o.As<QLabel>("Lbl_Head")->font().family(), chosen);

        // A font the system refuses goes back to the first entry.
        o.dialogs.shown.clear();
        o.dialog->SetFontAccepted([](const QString& name) { return name != u"ＭＳ Ｐ明朝"; });
        title->setCurrentIndex(3);
        Q_EMIT title->activated(3);
        QCOMPARE(o.dialogs.Messages(),
                 QStringList{QStringLiteral("「ＭＳ Ｐ明朝」フォントは選択できません。")});
        QCOMPARE(title->currentIndex(), 0);
    }

    void SamplesFollowSizesAndColours()
    {
        Options o;
        QComboBox* size = o.Combo("Cmb_size(2)");
        const int index = size->findText(QStringLiteral("24"));
        const double before = o.As<QLabel>("Lbl_naiyo")->font().pointSizeF();
        size->setCurrentIndex(index);
        Q_EMIT size->activated(index);
        QVERIFY(o.As<QLabel>("Lbl_naiyo")->font().pointSizeF() > before * 2);

        QComboBox* colour = o.Combo("Cmb_Color(1)");
        colour->setCurrentIndex(4);
        Q_EMIT colour->activated(4);
        QCOMPARE(o.As<QLabel>("Lbl_Head")->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
    }

    void PickingA5ShowsTheAdviceAfterLoadingItsValues()
    {
        Options o;
        o.dialog->show();
        QString marginWhenAdvised;
        o.dialogs.onShow = [&](const kv::test::RecordedMessage&) {
            marginWhenAdvised = o.As<QLineEdit>("Txt_x")->text();
        };
        o.As<QListWidget>("Cmb_Yousi")->setCurrentRow(5);
        QCOMPARE(o.dialogs.shown.size(), 1);
        QVERIFY(o.dialogs.shown.at(0).message.startsWith(
            QStringLiteral("Ａ５システム手帳サイズでＡ４用紙に印刷するときは、\r\n")));
        QCOMPARE(o.dialogs.shown.at(0).style, 48);
        QCOMPARE(marginWhenAdvised, QStringLiteral("12"));
        QCOMPARE(o.settings.paperSize, 5);
        QCOMPARE(o.settings.cardWidth, 140);

        o.dialogs.shown.clear();
        o.As<QListWidget>("Cmb_Yousi")->setCurrentRow(1);  // pocket: no advice
        QVERIFY(o.dialogs.shown.isEmpty());
        QCOMPARE(o.As<QLineEdit>("Txt_x")->text(), QStringLiteral("8"));
    }

    void TypingIntoThePaperListChangesNothing()
    {
        Options o;
        o.dialog->show();
        QListWidget* paper = o.As<QListWidget>("Cmb_Yousi");
        paper->setFocus();
        QTest::keyClicks(paper, QStringLiteral("5nm"));
        QKeyEvent wide(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("Ａ"));
        QApplication::sendEvent(paper, &wide);
        QTest::keyClick(paper, Qt::Key_Delete);
        QTest::keyClick(paper, Qt::Key_Backspace);
        QCOMPARE(paper->currentRow(), 0);
        QCOMPARE(paper->item(0)->text(), kv::PaperSizes()[0].caption);
        QVERIFY(o.dialogs.shown.isEmpty());
    }

    void OnlyTheSaveButtonCloses()
    {
        Options o;
        o.dialog->show();
        QTest::keyClick(o.dialog.get(), Qt::Key_Escape);
        QVERIFY(o.dialog->isVisible());
        o.dialog->close();
        QVERIFY(o.dialog->isVisible());
        QVERIFY(!(o.dialog->windowFlags() & Qt::WindowCloseButtonHint));
        o.As<QPushButton>("Cmd_settei")->click();
        QVERIFY(!o.dialog->isVisible());
        QCOMPARE(o.dialog->result(), int(QDialog::Accepted));
    }

    void SavingWritesThePrintKeysThenIdAndImekana()
    {
        Options o;
        const QByteArray before = kv::test::ReadAll(o.Path());
        o.dialog->show();
        o.As<QLineEdit>("Txt_x")->setText(QStringLiteral("9mm"));       // leading digits count
        o.As<QLineEdit>("Txt_Yohaku")->setText(QStringLiteral("abc"));  // not a number: 0
        o.As<QLineEdit>("Txt_ID")->setText(QStringLiteral("  qjw  abc "));
        o.As<QCheckBox>("Chk_imekana")->setChecked(true);
        o.As<QCheckBox>("Chk_foot_Down")->setChecked(true);
        o.As<QCheckBox>("Chk_kiritori_color")->setChecked(false);
        QVERIFY(o.dialog->Save());

        const QSet<QString> old = KeyLines(before);
        const QSet<QString> now = KeyLines(kv::test::ReadAll(o.Path()));
        // Only values change: no key is added except ID's and IMEKANA's, none removed.
        QStringList added = KeysOf(now - old);
        QStringList removed = KeysOf(old - now);
        added.removeAll(QStringLiteral("[kvgame]IMEKANA"));
        QCOMPARE(added, removed);
        const QStringList changed = {"[SIZE_BIBLE]LEFT", "[kvgame]FOOT_DOWN", "[kvgame]ID",
                                     "[kvgame]KIRITORI_COLOR", "[kvgame]YOHAKU"};
        QCOMPARE(added, changed);

        QCOMPARE(o.Read(QString(), QStringLiteral("ID")), QStringLiteral("qjw  abc"));
        QCOMPARE(o.Read(QString(), QStringLiteral("IMEKANA")), QStringLiteral("1"));
        QCOMPARE(o.Read(QString(), QStringLiteral("FOOT_DOWN")), QStringLiteral("4"));
        QCOMPARE(o.Read(QString(), QStringLiteral("YOHAKU")), QStringLiteral("0"));
        QCOMPARE(o.Read(QStringLiteral("SIZE_BIBLE"), QStringLiteral("LEFT")), QStringLiteral("9"));
        // In memory at once; the footer moves down by the stored distance.
        QCOMPARE(o.settings.bindingMargin, 9);
        QCOMPARE(o.settings.footerLine, 160);
        QCOMPARE(o.program.env.imeKanaSwitch, 1);
        QCOMPARE(o.program.env.userId, QStringLiteral("qjw  abc "));
    }

    void AnIdTheFileCannotHoldSavesNothing()
    {
        Options o;
        const QByteArray before = kv::test::ReadAll(o.Path());
        o.dialog->show();
        o.As<QLineEdit>("Txt_x")->setText(QStringLiteral("11"));
        o.As<QLineEdit>("Txt_ID")->setText(QStringLiteral("id😀"));
        QVERIFY(!o.dialog->Save());
        QVERIFY(o.dialog->isVisible());
        QCOMPARE(o.dialogs.shown.size(), 1);
        QCOMPARE(kv::test::ReadAll(o.Path()), before);
        QCOMPARE(o.settings.bindingMargin, 8);
    }
};

}  // namespace

QTEST_MAIN(PrintOptionsDialogTest)
#include "print_options_dialog_test.moc"
