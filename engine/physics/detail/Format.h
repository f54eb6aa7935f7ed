/*
 * Turns floats, vectors and quaternions into text; the composite overloads join the float
 * overload's output.
 */
#pragma once
// Short texts of values for error messages.

#include <cstdio>
#include <string>

#include "engine/math/Math.h"

namespace engine::detail {

inline std::string ToText(float f) {
    char buffer[32];
    // %g keeps six significant digits, so even "-1.17549e-38" takes 12 characters and fits.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
    return buffer;
}

inline std::string ToText(const Vector3& v) {
    return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")";
}

inline std::string ToText(const Quaternion& q) {
    return "(" + ToText(q.x) + ", " + ToText(q.y) + ", " + ToText(q.z) + ", " + ToText(q.w) + ")";
}

}  // namespace engine::detail
