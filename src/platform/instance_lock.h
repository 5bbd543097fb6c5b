#pragma once
// One running copy per program name: a lock file beside the settings file. A lock
// left by a copy that crashed does not block the next start.

#include <QLockFile>
#include <QString>

#include <memory>

namespace kv {

class InstanceLock {
public:
    explicit InstanceLock(const QString& lockPath);
    ~InstanceLock();
    // False when another live copy holds the lock (or the lock cannot be made).
    bool TryLock();
    bool IsLocked() const;
    const QString& Path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kv
