#pragma once
// Runs the kvcard binary as a user would and collects what it says.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct KvcardRun {
    int exitCode = -1;
    QString out;  // standard output, UTF-8
    QString err;  // standard error, UTF-8
};

// childSetup, when given, runs in the child before kvcard starts (resource limits).
KvcardRun RunKvcard(const QStringList& arguments, const std::function<void()>& childSetup = {});

// Starts kvcard without waiting for it, so that several can run at once.
std::unique_ptr<QProcess> StartKvcard(const QStringList& arguments,
                                      const std::function<void()>& childSetup = {});
KvcardRun FinishKvcard(QProcess& process);
