/*
 * Keeps a parsed settings document in memory and in step with its file on disk. Reads and writes
 * go through Reload first, which parses the file again only when its time or size has changed. A
 * write alters the document, marks it dirty and saves the whole file at once, unless a Batch is
 * open; the last open Batch then saves once when it ends.
 */
#include "platform/settings_file.h"

#include "platform/code_page.h"
#include "platform/safe_files.h"

#include <QFileInfo>

namespace kv {

namespace {

// A settings file is a few kilobytes; anything this large is not one.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024 * 1024;

}  // namespace

SettingsFile::SettingsFile(QString path, QString mainSection)
    : path_(std::move(path)), mainSection_(std::move(mainSection))
{
}

bool SettingsFile::Exists() const { return QFileInfo(path_).isFile(); }

bool SettingsFile::Readable()
{
    Reload();
    return loaded_;
}

QString SettingsFile::SectionName(const QString& section) const
{
    return section.isEmpty() ? mainSection_ : section;
}

void SettingsFile::Reload()
{
    if (dirty_) return;  // unsaved writes of an open batch are the newest state
    const QFileInfo info(path_);
    if (!info.exists()) {
        document_ = ProfileDocument();
        loaded_ = true;
        // No real size equals -1, so a file that appears later gets parsed; until then a missing
        // file counts as loaded and empty, which lets the first write create it.
        loadedSize_ = -1;
        loadedModified_ = QDateTime();
        return;
    }
    const QDateTime modified = info.lastModified();
    if (loaded_ && modified == loadedModified_ && info.size() == loadedSize_) return;
    QByteArray bytes;
    const FileReadResult read = ReadRegularFile(path_, kMaxSettingsFileBytes, &bytes);
    if (!read.ok) {
        lastError_ = QStringLiteral("設定ファイル「%1」を読めません: %2").arg(path_, read.reason);
        document_ = ProfileDocument();
        loaded_ = false;
        return;
    }
    document_ = ProfileDocument::Parse(bytes);
    loaded_ = true;
    loadedModified_ = modified;
    loadedSize_ = info.size();
}

QString SettingsFile::ReadSetting(const QString& section, const QString& key)
{
    Reload();
    return document_.Value(SectionName(section), key);
}

bool SettingsFile::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    Reload();
    if (!loaded_) return false;  // never replace a file we could not read
    QString bad;
    if (!document_.SetValue(SectionName(section), key, value, &bad)) {
        lastError_ =
            QStringLiteral("設定「%1」を保存できません。").arg(key) + Cp932CannotHoldMessage(bad);
        return false;
    }
    dirty_ = true;
    if (batchDepth_ > 0) return true;
    return Save();
}

bool SettingsFile::Save()
{
    const QString reason = WriteFileAtomically(path_, document_.Serialize());
    if (!reason.isEmpty()) {
        lastError_ = QStringLiteral("設定ファイル「%1」に書き込めません: %2").arg(path_, reason);
        // Forget the unsaved change: the file on disk is the truth.
        dirty_ = false;
        // Both flags must be cleared before Reload: a dirty document makes it return at once, and
        // a loaded one could match the old time and size and keep the unsaved value.
        loaded_ = false;
        Reload();
        return false;
    }
    dirty_ = false;
    const QFileInfo info(path_);
    loadedModified_ = info.lastModified();
    loadedSize_ = info.size();
    loaded_ = true;
    return true;
}

SettingsFile::Batch::Batch(SettingsFile& file) : file_(file)
{
    file_.Reload();
    ++file_.batchDepth_;
}

SettingsFile::Batch::~Batch() { Commit(); }

bool SettingsFile::Batch::Commit()
{
    if (committed_) return true;
    committed_ = true;
    // With two nested batches, the inner commit lowers the depth from 2 to 1 and returns true with
    // nothing written; the outer one reaches 0 and saves.
    if (--file_.batchDepth_ > 0 || !file_.dirty_) return true;
    return file_.Save();
}

}  // namespace kv
