#pragma once
// Plane geometry the homing bullets need beside attack_util's: degrees counter-clockwise,
// y growing downward.

#include <cmath>
#include <numbers>

namespace attack_math {

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
inline double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
// A difference of directions brought into -180 … 180 by one step of 360.
inline double wrap_turn(double delta) {
    if (delta > 180) return delta - 360;
    if (delta < -180) return delta + 360;
    return delta;
}

}  // namespace attack_math
