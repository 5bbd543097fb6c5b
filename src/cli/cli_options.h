#pragma once
// Command line of kvcard: global options, then a command and its arguments.

#include "records/game_type.h"

#include <QString>
#include <QStringList>

namespace kv::cli {

struct CliOptions {
    QString home;                       // --home DIR
    QString name = QStringLiteral("kvgame");  // --name NAME
    GameType game = GameType::Shogi;    // --game KEY
    bool help = false;
    QString command;
    QStringList arguments;              // what follows the command
    QString error;                      // usage error, empty when the line is fine
};

CliOptions ParseCliOptions(const QStringList& args);

QString UsageText();

}  // namespace kv::cli
