#include "platform/instance_lock.h"

namespace kv {

InstanceLock::InstanceLock(const QString& lockPath)
    : path_(lockPath), lock_(std::make_unique<QLockFile>(lockPath))
{
    // A copy keeps its lock for the whole run, so the age of the lock file says nothing:
    // with 0 only a lock whose owner process is gone counts as stale (and is removed).
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TryLock()
{
    if (lock_->isLocked()) return true;
    return lock_->tryLock(0);
}

bool InstanceLock::IsLocked() const
{
    return lock_->isLocked();
}

}  // namespace kv
