#pragma once
// Generated card files for the benchmarks.

#include "records/card.h"

#include <QString>
#include <QTemporaryDir>

namespace kv::bench {

inline constexpr int kSampleCards = 100000;

// Card i of the generated file; titles are unique ("第000001期 …" is the last line).
CardControls SampleCard(int i);

// A Shogi data file at path holding cards count .. 1, in the stored (descending) order.
void WriteSampleCardFile(const QString& path, int count);

// A temporary directory holding KVSYOGI.csv with kSampleCards cards, made on first use.
struct SampleCardFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("KVSYOGI.csv"));
    qint64 bytes = 0;
};
const SampleCardFile& SampleCards();

}  // namespace kv::bench
