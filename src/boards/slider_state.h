#pragma once
// The move slider: minimum 0, maximum the number of entries, value the move shown.

namespace kv {

struct SliderState {
    int value = 0;
    int maximum = 0;

    bool operator==(const SliderState&) const = default;
};

}  // namespace kv
