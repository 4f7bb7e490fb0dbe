#pragma once
// Plane geometry in the game's terms: degrees counter-clockwise, y growing downward.

#include <cmath>
#include <numbers>

namespace attack_math {

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
// The offset of a point `length` px away toward `degrees`.
inline double along_x(double length, double degrees) {
    return std::cos(radians(degrees)) * length;
}
inline double along_y(double length, double degrees) {
    return -std::sin(radians(degrees)) * length;
}
inline double dsin(double degrees) {
    return std::sin(radians(degrees));
}
inline double dcos(double degrees) {
    return std::cos(radians(degrees));
}
struct Point {
    double x, y;
};
// The point `length` px from the origin toward `degrees`.
inline Point polar(double length, double degrees) {
    return {along_x(length, degrees), along_y(length, degrees)};
}
// The direction from one point to another, 0 to 360.
inline double direction_to(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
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
