#include "kvcard_runner.h"

#include <QProcess>
#include <QProcessEnvironment>

KvcardRun RunKvcard(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KVGAME_HOME"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KVCARD_PATH), arguments);
    KvcardRun run;
    if (!p.waitForFinished(60000)) return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}
