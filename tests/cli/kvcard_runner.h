#pragma once
// Runs the kvcard binary as a user would and collects what it says.

#include <QString>
#include <QStringList>

struct KvcardRun {
    int exitCode = -1;
    QString out;  // standard output, UTF-8
    QString err;  // standard error, UTF-8
};

KvcardRun RunKvcard(const QStringList& arguments);
