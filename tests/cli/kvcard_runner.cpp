#include "kvcard_runner.h"

#include <QProcessEnvironment>

std::unique_ptr<QProcess> StartKvcard(const QStringList& arguments,
                                      const std::function<void()>& childSetup)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KVGAME_HOME"));
    p->setProcessEnvironment(env);
    if (childSetup) p->setChildProcessModifier(childSetup);
    p->start(QStringLiteral(KVCARD_PATH), arguments);
    return p;
}

KvcardRun FinishKvcard(QProcess& p)
{
    KvcardRun run;
    if (!p.waitForFinished(60000)) return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

KvcardRun RunKvcard(const QStringList& arguments, const std::function<void()>& childSetup)
{
    return FinishKvcard(*StartKvcard(arguments, childSetup));
}
