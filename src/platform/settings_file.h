#pragma once
// The program's settings file: ReadSetting and WriteSetting on one profile file,
// with an empty section meaning the main section (named like the program).
// Every write saves the complete file through a temporary file renamed into place,
// unless a batch is open, which saves once at its end.

#include "platform/profile_document.h"

#include <QDateTime>
#include <QString>

namespace kv {

class SettingsFile {
public:
    SettingsFile(QString path, QString mainSection);

    const QString& Path() const { return path_; }
    const QString& MainSection() const { return mainSection_; }
    bool Exists() const;
    // False (with LastError() set) when the file exists but cannot be read.
    bool Readable();

    // The whole value (no length cut); empty when the key or the file is missing.
    QString ReadSetting(const QString& section, const QString& key);

    // Writes the key. On failure returns false and LastError() tells why, naming the
    // file or the character that CP932 cannot hold; the file is then unchanged.
    bool WriteSetting(const QString& section, const QString& key, const QString& value);

    const QString& LastError() const { return lastError_; }

    // While a batch is open, writes go to memory; the file is saved once at the end.
    class Batch {
    public:
        explicit Batch(SettingsFile& file);
        ~Batch();
        bool Commit();  // saves now; false with LastError() set on failure
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsFile& file_;
        bool committed_ = false;
    };

private:
    void Reload();
    bool Save();
    QString SectionName(const QString& section) const;

    QString path_;
    QString mainSection_;
    ProfileDocument document_;
    QDateTime loadedModified_;
    qint64 loadedSize_ = -1;
    bool loaded_ = false;
    int batchDepth_ = 0;
    bool dirty_ = false;
    QString lastError_;
};

}  // namespace kv
