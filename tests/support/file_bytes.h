#pragma once
// Whole files as bytes, for tests and benchmarks that compare what is on disk.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace kv::test {

// The bytes of the file; empty when it cannot be opened.
QByteArray ReadAll(const QString& path);

// Replaces the file with the bytes; false when it cannot be written in full.
bool TryWriteAll(const QString& path, const QByteArray& bytes);

// Replaces the file with the bytes; a failure of the test when it cannot.
inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(TryWriteAll(path, bytes)) << path.toStdString();
}

}  // namespace kv::test
