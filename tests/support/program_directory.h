#pragma once
// A program directory of its own on a temporary directory, with the environment
// start-up would make there: the settings file kvgame.ini and the backup folder bak/.

#include "platform/settings_file.h"
#include "platform/startup.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {

struct TempProgramDirectory {
    QTemporaryDir dir;
    AppEnvironment env;

    TempProgramDirectory()
    {
        env.programDirectory = dir.path() + u'/';
        env.backupDirectory = env.programDirectory + QStringLiteral("bak/");
        QDir().mkpath(env.backupDirectory);
        env.settings = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("kvgame.ini")),
                                                      QStringLiteral("kvgame"));
    }
};

// A settings file kvgame.ini, main section kvgame, alone on a temporary directory.
struct TempSettingsFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("kvgame.ini"));
    SettingsFile settings{path, QStringLiteral("kvgame")};
};

}  // namespace kv::test
