#pragma once
// The start-up routine: working directories, one running copy, creation or upgrade of
// the settings file, the stored window position, the print settings of the stored
// paper, the user ID, the print-job mode and the input-method switch.

#include "platform/settings_file.h"
#include "platform/user_dialogs.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace kv {

// One running copy per program name: a lock file beside the settings file. A lock
// left by a copy that crashed does not block the next start.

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

// KV_PROGRAM_VERSION comes from the project version in the top CMakeLists.txt.
inline const QString kProgramVersion = QStringLiteral(KV_PROGRAM_VERSION);
// Where the latest version is published (the About box and the help messages).
inline const QString kPublicationAddress = QStringLiteral("https://kvgame.example.org/");

// Start-up status.
enum StartUpStatus : int {
    kStartNormal = 0,
    kStartCreated = 1,
    kStartOtherVersion = 2,
};

// Window geometry is measured in twips: 1440 per inch at the screen's logical resolution.
inline constexpr double kTwipsPerInch = 1440.0;

// Window geometry the routine needs, in twips.
struct ScreenTwips {
    int screenWidth = 0;
    int screenHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

// What the print subsystem does during start-up.
class StartUpPrintHooks {
public:
    virtual ~StartUpPrintHooks() = default;
    virtual bool WriteDefaultPrintSettings(SettingsFile& settings) = 0;
    virtual void ReadPrintSettings(SettingsFile& settings, int paperIndex) = 0;
    // Errors of the printer query are ignored.
    virtual void AdoptPrinterMargin() = 0;
};

// The shared values start-up establishes for the run.
struct AppEnvironment {
    QString version;
    QString baseName;          // as invoked, e.g. "kvgame" or "kvigo"
    QString programDirectory;  // ends with "/"
    QString backupDirectory;   // programDirectory + "bak/"
    QString pictureDirectory;  // programDirectory + "pic/"
    std::unique_ptr<SettingsFile> settings;
    std::unique_ptr<InstanceLock> lock;
    int windowLeft = 0;  // twips
    int windowTop = 0;   // twips
    QString userId;      // "ID" upper-cased with one blank appended
    int imeKanaSwitch = 0;
    int printJobMode = 1;  // 1: one print job per card; 0: one per print command
};

struct StartUpRequest {
    QString argv0;
    QString baseName;      // empty: from argv0
    QString homeOverride;  // --home of the command-line tool
    QString version = kProgramVersion;
    ScreenTwips screen;
    bool takeInstanceLock = true;
};

struct StartUpResult {
    int status = kStartNormal;
    bool ok = true;
    // When !ok: the message to show before the program ends ("既に起動されています", or
    // the reason the program directory or settings file cannot be used).
    QString error;
    bool alreadyRunning = false;
};

inline const QString kAlreadyRunningMessage = QStringLiteral("既に起動されています");
inline const QString kDuplexTestMessage = QStringLiteral("両面印刷てすと");

StartUpResult StartUp(const StartUpRequest& request, AppEnvironment& env, StartUpPrintHooks& print,
                      UserDialogs& dialogs);

// Input-method modes of text-entry controls: 0 none, 1 on, 2 off, 4..7 kana modes.
// With the switch non-zero, modes 1 and 4..7 become 0.
int AdjustedImeMode(int imeKanaSwitch, int mode);

}  // namespace kv
