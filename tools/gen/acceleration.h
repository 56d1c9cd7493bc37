// An acceleration in g on the recorder's X, Y and Z axes.
#pragma once

#include <cmath>

namespace joltscope::gen {

struct Acceleration {
    double x = 0, y = 0, z = 0;

    Acceleration operator+(const Acceleration& other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    Acceleration operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    Acceleration Unit() const {
        const double length = std::sqrt(x * x + y * y + z * z);
        return {x / length, y / length, z / length};
    }
};

} // namespace joltscope::gen
