#pragma once
// KVprintO, the print options dialog "用紙サイズ設定": the paper size and the print
// settings with live samples of the fonts and colours. Picking a paper size loads that
// size's stored values at once. It has no cancel: it closes only through its save button
// "設定内容保管", which stores the settings (then ID and IMEKANA) in one file save.

#include "platform/settings_file.h"
#include "platform/startup.h"
#include "platform/user_dialogs.h"
#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kv {

// The list contents of the dialog.
QStringList SampleFontSizes();                // " 4" ... "24"
QStringList ColourEntries(bool lineColours);  // 8 entries, or 20 for the line colour
struct ShadingEntry {
    QString caption;
    qint64 rgb;  // 0x00BBGGRR
};
const QList<ShadingEntry>& ShadingEntries();
QStringList TitleStyleEntries();
// The four Japanese fonts, the separator, then every family of the system that is not
// one of the four and is no vertical-writing font ("@" prefix), in the system's order.
QStringList FontEntries(const QStringList& systemFamilies);

inline const QString kOtherColourEntry = QStringLiteral("指定");
inline const QString kNonJapaneseFontMessage =
    QStringLiteral("日本語ツゥルータイプフォント以外では、正しく印刷されない事があります。");

// The advice shown after picking a paper size (A5, B6, the large sticky note), lines
// joined with CR LF; empty for the other sizes.
QString PaperSizeAdvice(int paperSize);

class PrintOptionsDialog : public QDialog {
    Q_OBJECT

public:
    // settings: the run's print settings (changed in place); env: its settings file,
    // the ID and the input-method switch. over: the main window the dialog covers.
    PrintOptionsDialog(PrintSettings& settings, AppEnvironment& env, UserDialogs& dialogs,
                       QWidget* over = nullptr);

    QWidget* Control(const QString& name) const { return controls_.value(name); }
    template <class W>
    W* ControlAs(const QString& name) const
    {
        return qobject_cast<W*>(Control(name));
    }

    // Whether a font can be used for the samples and the print; replaced in tests.
    void SetFontAccepted(std::function<bool(const QString&)> accepted)
    {
        fontAccepted_ = std::move(accepted);
    }

    // Cmd_settei: stores everything and closes; false (the dialog stays) when the file
    // cannot be written.
    bool Save();

public Q_SLOTS:
    // Esc does nothing: the dialog closes only by saving.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build(QWidget* over);
    void Fill();
    void LoadSettings();
    void Activate();
    void PaperPicked(int index);
    void FontPicked(int element);
    void SizePicked(int element);
    void ColourPicked(int element);
    void ShadingPicked();
    void ApplySampleFont(int element);
    void ApplySampleColour(int element);
    qint64 SelectedColour(int element) const;
    QList<QLabel*> SamplesOf(int element) const;

    QComboBox* Font(int element) const;
    QComboBox* Size(int element) const;
    QComboBox* Colour(int element) const;
    QLineEdit* Text(const QString& name) const;
    QAbstractButton* Check(const QString& name) const;

    PrintSettings& settings_;
    AppEnvironment& env_;
    UserDialogs& dialogs_;
    ColourTable colours_;  // the samples' own, so they do not move the print's colour cycle
    QHash<QString, QWidget*> controls_;
    QListWidget* paper_ = nullptr;
    double scale_ = 1;  // pixels per twip
    bool loading_ = false;
    bool activated_ = false;
    std::function<bool(const QString&)> fontAccepted_;
};

// Shows the dialog modally over the main window.
void ShowPrintOptions(QWidget* over, PrintSettings& settings, AppEnvironment& env,
                      UserDialogs& dialogs);

}  // namespace kv
