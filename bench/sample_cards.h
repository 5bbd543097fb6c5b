#pragma once
// Generated card files for the benchmarks.

#include "records/card.h"

#include <QString>

namespace kv::bench {

inline constexpr int kSampleCards = 100000;

// Card i of the generated file; titles are unique ("第000001期 …" is the last line).
CardControls SampleCard(int i);

// A Shogi data file at path holding cards count .. 1, in the stored (descending) order.
void WriteSampleCardFile(const QString& path, int count);

}  // namespace kv::bench
