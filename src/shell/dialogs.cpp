#include "shell/dialogs.h"

#include "shell/search_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>

namespace kv {

QtUserDialogs::QtUserDialogs(QWidget* parent) : parent_(parent) {}

void QtUserDialogs::Inform(const QString& message, int style) { Show(title_, message, style); }

bool QtUserDialogs::Confirm(const QString& message, int style)
{
    return IsConfirmingAnswer(Show(title_, message, style));
}

void QtUserDialogs::InformTitled(const QString& title, const QString& message, int style)
{
    Show(title, message, style);
}

int QtUserDialogs::AskSearch(QString& searchText)
{
    return RunSearchDialog(parent_ ? parent_->window() : nullptr, searchText);
}

QMessageBox::StandardButton QtUserDialogs::Show(const QString& title, const QString& message,
                                                int style)
{
    const MessageBoxLook look = LookOfStyle(style);
    // The program's texts break lines with CR LF; a label wants LF alone.
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Before the main window is shown (a refused start) the box centres on the screen.
    QWidget* parent = parent_ && parent_->isVisible() ? parent_.data() : nullptr;
    QMessageBox box(look.icon, title, text, look.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(look.defaultButton);
    box.setEscapeButton(look.escapeButton);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // Without a window manager nobody gives the keyboard back to the window the box
    // was shown over.
    if (parent != nullptr && parent->isVisible()) parent->window()->activateWindow();
    return answer;
}

QString QtUserDialogs::StartFolder(const FileDialogRequest& request) const
{
    if (settings_ != nullptr && !request.lastFolderKey.isEmpty()) {
        const QString last = settings_->ReadSetting(QString(), request.lastFolderKey).trimmed();
        if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    }
    if (!request.initialDirectory.isEmpty()) return request.initialDirectory;
    return programDirectory_;
}

void QtUserDialogs::RememberFolder(const FileDialogRequest& request, const QString& chosen)
{
    if (settings_ == nullptr || request.lastFolderKey.isEmpty() || chosen.isEmpty()) return;
    const QString folder = QFileInfo(chosen).absolutePath();
    if (settings_->ReadSetting(QString(), request.lastFolderKey) == folder) return;
    // Only a convenience: a settings file that cannot be written is reported by the
    // writes that matter.
    settings_->WriteSetting(QString(), request.lastFolderKey, folder);
}

QString QtUserDialogs::ChooseFile(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_.data(), request.title, StartFolder(request));
    // The captions name their patterns already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = NameFiltersOf(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.presetFileName.isEmpty()) dialog.selectFile(request.presetFileName);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    RememberFolder(request, chosen);
    return chosen;
}

bool LoadQtJapaneseTranslations()
{
    static QTranslator* translator = nullptr;
    if (translator != nullptr) return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

// Message-box styles.

namespace {

QList<QMessageBox::StandardButton> ButtonsOf(int group)
{
    switch (group) {
    case 1: return {QMessageBox::Ok, QMessageBox::Cancel};
    case 2: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case 3: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case 4: return {QMessageBox::Yes, QMessageBox::No};
    case 5: return {QMessageBox::Retry, QMessageBox::Cancel};
    default: return {QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(int group)
{
    switch (group) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

MessageBoxLook LookOfStyle(int style)
{
    const QList<QMessageBox::StandardButton> buttons = ButtonsOf(style & 7);
    MessageBoxLook look;
    look.icon = IconOf(style & 0x70);
    look.buttons = {};
    for (QMessageBox::StandardButton b : buttons) look.buttons |= b;
    const int defaultIndex = (style >> 8) & 3;
    look.defaultButton = buttons.value(defaultIndex, buttons.first());
    if (buttons.contains(QMessageBox::Cancel)) {
        look.escapeButton = QMessageBox::Cancel;
    } else if (buttons.contains(QMessageBox::No)) {
        look.escapeButton = QMessageBox::No;
    } else if (buttons.contains(QMessageBox::Ignore)) {
        look.escapeButton = QMessageBox::Ignore;
    } else {
        look.escapeButton = buttons.first();
    }
    return look;
}

bool IsConfirmingAnswer(QMessageBox::StandardButton answer)
{
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

// File-chooser filters.

QStringList NameFiltersOf(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString caption = parts.at(i);
        if (caption.isEmpty()) break;
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        patterns.removeAll(QString());
        if (patterns.isEmpty()) continue;
        result.append(caption + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')'));
    }
    return result;
}

QString QtFileFilter(const QString& filter)
{
    return NameFiltersOf(filter).join(QStringLiteral(";;"));
}

// The About box.

QString AboutText(const QString& baseName, const QString& version)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("システム手帳用紙印刷 ") + baseName.toLower() +
           QStringLiteral(".exe  Ver ") + version + lineBreak + lineBreak +
           QStringLiteral("最新版は、") + kPublicationAddress + QStringLiteral(" に有ります。") +
           lineBreak + lineBreak +
           QStringLiteral("友達などに宣伝してくれるとうれしいです（＾＾）") + lineBreak + lineBreak;
}

void ShowAboutBox(ShellDialogs& dialogs, const QString& baseName, const QString& version)
{
    dialogs.InformTitled(kAboutTitle, AboutText(baseName, version), kStyleInformation);
}

}  // namespace kv
