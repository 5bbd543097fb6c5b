#include "platform/startup.h"

#include "platform/numeric_text.h"
#include "platform/paths.h"

#include <QDir>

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

bool InstanceLock::IsLocked() const { return lock_->isLocked(); }

namespace {

StartUpResult Refuse(const QString& message, bool alreadyRunning = false)
{
    StartUpResult r;
    r.ok = false;
    r.error = message;
    r.alreadyRunning = alreadyRunning;
    return r;
}

// Writes VERSION and the print defaults in one save; on a first run also ID, X and Y.
bool PrepareSettings(SettingsFile& settings, const StartUpRequest& request,
                     StartUpPrintHooks& print, bool firstRun)
{
    SettingsFile::Batch batch(settings);
    bool ok = settings.WriteSetting(QString(), QStringLiteral("VERSION"), request.version);
    if (firstRun) {
        const ScreenTwips& s = request.screen;
        ok = settings.WriteSetting(QString(), QStringLiteral("ID"), QString()) && ok;
        ok = settings.WriteSetting(QString(), QStringLiteral("X"),
                                   QString::number((s.screenWidth - s.windowWidth) / 2)) &&
             ok;
        ok = settings.WriteSetting(QString(), QStringLiteral("Y"),
                                   QString::number((s.screenHeight - s.windowHeight) / 2)) &&
             ok;
    }
    ok = print.WriteDefaultPrintSettings(settings) && ok;
    return batch.Commit() && ok;
}

}  // namespace

StartUpResult StartUp(const StartUpRequest& request, AppEnvironment& env, StartUpPrintHooks& print,
                      UserDialogs& dialogs)
{
    env.version = request.version;
    env.baseName = request.baseName.isEmpty() ? ProgramBaseName(request.argv0) : request.baseName;

    const ProgramDirectoryChoice home =
        ChooseProgramDirectory(request.argv0, env.baseName, request.homeOverride);
    if (!home.error.isEmpty()) return Refuse(home.error);
    env.programDirectory = home.directory;

    // The working folders; a failure here does not stop the program.
    env.backupDirectory = env.programDirectory + QStringLiteral("bak/");
    env.pictureDirectory = env.programDirectory + QStringLiteral("pic/");
    QDir().mkpath(env.backupDirectory);
    QDir().mkpath(env.pictureDirectory);

    if (request.takeInstanceLock) {
        env.lock = std::make_unique<InstanceLock>(env.programDirectory + env.baseName +
                                                  QStringLiteral(".lock"));
        if (!env.lock->TryLock()) return Refuse(kAlreadyRunningMessage, true);
    }

    env.settings = std::make_unique<SettingsFile>(
        env.programDirectory + env.baseName + QStringLiteral(".ini"), env.baseName);
    SettingsFile& settings = *env.settings;

    StartUpResult result;
    if (!settings.Exists()) {
        if (!PrepareSettings(settings, request, print, true)) return Refuse(settings.LastError());
        result.status = kStartCreated;
    }
    if (!settings.Readable()) return Refuse(settings.LastError());
    if (settings.ReadSetting(QString(), QStringLiteral("VERSION")) != request.version) {
        if (!PrepareSettings(settings, request, print, false)) return Refuse(settings.LastError());
        if (result.status == kStartNormal) result.status = kStartOtherVersion;
    }

    env.windowTop = IntegerValue(settings.ReadSetting(QString(), QStringLiteral("Y")));
    env.windowLeft = IntegerValue(settings.ReadSetting(QString(), QStringLiteral("X")));

    print.ReadPrintSettings(settings,
                            Int16Value(settings.ReadSetting(QString(), QStringLiteral("YOUSI"))));

    env.userId = settings.ReadSetting(QString(), QStringLiteral("ID")).toUpper() + u' ';
    env.imeKanaSwitch = Int16Value(settings.ReadSetting(QString(), QStringLiteral("IMEKANA")));

    env.printJobMode = 1;
    if (env.userId.contains(QStringLiteral("QJW "))) {
        dialogs.Inform(kDuplexTestMessage, kStyleOk);
        env.printJobMode = 0;
    }

    print.AdoptPrinterMargin();
    return result;
}

int AdjustedImeMode(int imeKanaSwitch, int mode)
{
    if (imeKanaSwitch == 0) return mode;
    if (mode == 1 || (mode >= 4 && mode <= 7)) return 0;
    return mode;
}

}  // namespace kv
