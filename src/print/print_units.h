#pragma once
// Units of the printed page: lengths in millimetres, font sizes in points.

namespace kv {

inline constexpr double kMmPerPoint = 25.4 / 72.0;

inline constexpr double PointsToMm(double points) { return points * kMmPerPoint; }

// Width in millimetres of a half-width character (half an em) at a font size in
// points. The layouts size titles and pieces with it.
inline constexpr double HalfCharWidth(double points) { return points / 5.67; }

}  // namespace kv
