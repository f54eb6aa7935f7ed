/*
 * Turns a chain of cubic Bezier curves into a road slab mesh. Create checks the input, then
 * SliceCentreLine samples the curves into slices, each a position with its own forward, right and
 * up axes and the distance travelled so far. Builder sweeps pairs of edges along those slices into
 * strips and closes the two ends with quads. Strips and quads append to the same four arrays, and
 * their indices start from the vertex count at the time, so they can be added in any order.
 */
#include "engine/render/RoadSegmentMesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/path/CubicBezier.h"

namespace engine {

namespace {

// The three axes are unit length and at right angles to each other; the edge functions in Create
// rely on that to keep the width and thickness true.
struct Slice {
    Vector3 position;
    Vector3 forward;
    Vector3 right;
    Vector3 up;
    float distance;  // along the centre line from its start
};

void RequireFiniteNotNegative(const char* what, float value) {
    // The isfinite test is needed for NaN, which compares false with 0 and would pass the second
    // test alone.
    if (!std::isfinite(value) || value < 0.0f) {
        throw ArgumentError(std::string("Road segment mesh: ") + what +
                            " must be finite and 0 or more, not " + std::to_string(value) + ".");
    }
}

// The frame at one place of the centre line: level from side to side, so the road never banks.
Slice FrameAt(const Vector3& position, Vector3 forward, float distance, const Slice* previous) {
    // The limit is on the squared length, so a direction shorter than about 0.000001 counts as
    // none and the previous heading is kept.
    if (forward.sqrMagnitude() < 1e-12f) {
        forward = previous != nullptr ? previous->forward : Vector3::forward();
    }
    forward = forward.normalized();
    // The cross product with the world's up is horizontal for any heading, which is what keeps the
    // road level; it shrinks to zero as the heading turns vertical.
    Vector3 right = Vector3::Cross(Vector3::up(), forward);
    if (right.sqrMagnitude() < 1e-12f) {
        // A vertical stretch has no level side: keep the side of the stretch before it.
        right = previous != nullptr ? previous->right : Vector3::right();
    }
    right = right.normalized();
    const Vector3 up = Vector3::Cross(forward, right).normalized();
    return {position, forward, right, up, distance};
}

// Needs a point count of 3 per curve plus 1, which Create has checked. Seven points give (7 - 1) /
// 3 = 2 curves, and with 16 slices per curve the result holds 2 * 16 + 1 = 33 slices, since the
// joint is stored once.
std::vector<Slice> SliceCentreLine(std::span<const Vector3> points, int slicesPerCurve) {
    std::vector<Slice> slices;
    const int curves = static_cast<int>(points.size() - 1) / 3;
    for (int c = 0; c < curves; ++c) {
        const Vector3& a0 = points[static_cast<std::size_t>(3 * c)];
        const Vector3& c0 = points[static_cast<std::size_t>(3 * c + 1)];
        const Vector3& c1 = points[static_cast<std::size_t>(3 * c + 2)];
        const Vector3& a1 = points[static_cast<std::size_t>(3 * c + 3)];
        // A curve's first slice is the previous curve's last one.
        for (int s = c == 0 ? 0 : 1; s <= slicesPerCurve; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(slicesPerCurve);
            const Vector3 position = CubicBezier::Evaluate(a0, c0, c1, a1, t);
            Vector3 forward = CubicBezier::Derivative(a0, c0, c1, a1, t);
            if (forward.sqrMagnitude() < 1e-12f) {
                // A control on its anchor: the chord gives the heading there.
                forward = a1 - a0;
            }
            const Slice* previous = slices.empty() ? nullptr : &slices.back();
            // The distance adds up straight chords between slices, so it comes slightly short of
            // the true curve length; more slices per curve bring it closer.
            const float distance =
                previous != nullptr
                    ? previous->distance + (position - previous->position).magnitude()
                    : 0.0f;
            slices.push_back(FrameAt(position, forward, distance, previous));
        }
    }
    return slices;
}

class Builder {
public:
    // A strip along the slices between two edges, facing the side of cross(forward, b - a).
    template <typename EdgeA, typename EdgeB>
    void Strip(const std::vector<Slice>& slices, EdgeA a, EdgeB b, const Vector3& normalSign,
               float width) {
        const int base = static_cast<int>(vertices.size());
        for (const Slice& s : slices) {
            // normalSign is in the slice's own axes, not world space: x counts along right, y
            // along up, and z is ignored. (0, -1, 0) thus gives the slice's downward normal, which
            // follows the slope.
            const Vector3 n = s.right * normalSign.x + s.up * normalSign.y;
            vertices.push_back(a(s));
            vertices.push_back(b(s));
            normals.push_back(n);
            normals.push_back(n);
            // Dividing by the width makes v grow by 1 for each road width travelled: at distance
            // 10 on a road 4 wide, v is 2.5. A zero width falls back to the plain distance to
            // avoid dividing by zero.
            const float v = width > 0.0f ? s.distance / width : s.distance;
            uv.emplace_back(0.0f, v);
            uv.emplace_back(1.0f, v);
        }
        for (int k = 0; k + 1 < static_cast<int>(slices.size()); ++k) {
            const int a0 = base + 2 * k;
            const int b0 = a0 + 1;
            const int a1 = a0 + 2;
            const int b1 = a0 + 3;
            // Two triangles join slice k to the next one. With base 0 and k = 1 they are (2, 4, 3)
            // and (3, 4, 5), both wound the same way so that they face the same side.
            triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
        }
    }

    // A quad given counter-clockwise as seen from the side `normal` points to.
    void Quad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
              const Vector3& normal) {
        // The corners get vertices of their own, because sharing those of the strips would blend
        // the normals across the slab's sharp edges.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {p0, p1, p2, p3});
        normals.insert(normals.end(), {normal, normal, normal, normal});
        uv.insert(uv.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

}  // namespace

std::unique_ptr<Mesh> RoadSegmentMesh::Create(std::span<const Vector3> centreLine, float width,
                                              float thickness, int slicesPerCurve) {
    // The size test comes first: with no points, size() - 1 would wrap around to a huge unsigned
    // number.
    if (centreLine.size() < 4 || (centreLine.size() - 1) % 3 != 0) {
        throw ArgumentError(
            "Road segment mesh: the centre line needs 3 points per curve plus 1 "
            "(at least 4), not " +
            std::to_string(centreLine.size()) + ".");
    }
    for (const Vector3& p : centreLine) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            throw ArgumentError("Road segment mesh: a centre line point is not finite.");
        }
    }
    RequireFiniteNotNegative("width", width);
    RequireFiniteNotNegative("thickness", thickness);
    // Zero or a negative count is raised to 1 without an error; SliceCentreLine divides by this
    // value.
    slicesPerCurve = std::max(1, slicesPerCurve);

    const std::vector<Slice> slices = SliceCentreLine(centreLine, slicesPerCurve);
    const float half = width * 0.5f;
    const auto topLeft = [half](const Slice& s) { return s.position - s.right * half; };
    const auto topRight = [half](const Slice& s) { return s.position + s.right * half; };
    const auto bottomLeft = [half, thickness](const Slice& s) {
        return s.position - s.right * half - s.up * thickness;
    };
    const auto bottomRight = [half, thickness](const Slice& s) {
        return s.position + s.right * half - s.up * thickness;
    };

    Builder b;
    b.Strip(slices, topLeft, topRight, Vector3(0, 1, 0), width);
    // At thickness 0 the bottom would coincide with the top and the sides would have no area, so
    // only the top strip is built.
    if (thickness > 0.0f) {
        b.Strip(slices, bottomRight, bottomLeft, Vector3(0, -1, 0), width);
        b.Strip(slices, bottomLeft, topLeft, Vector3(-1, 0, 0), width);
        b.Strip(slices, topRight, bottomRight, Vector3(1, 0, 0), width);
        const Slice& first = slices.front();
        const Slice& last = slices.back();
        // The end caps list their corners in mirrored order, left to right here and right to left
        // at the far end, so that each one faces away from the road.
        b.Quad(topLeft(first), topRight(first), bottomRight(first), bottomLeft(first),
               -first.forward);
        b.Quad(topRight(last), topLeft(last), bottomLeft(last), bottomRight(last), last.forward);
    }

    auto mesh = std::make_unique<Mesh>("RoadSegment");
    mesh->SetVertices(std::move(b.vertices));
    mesh->SetNormals(std::move(b.normals));
    mesh->SetUV(std::move(b.uv));
    mesh->SetTriangles(b.triangles);
    return mesh;
}

}  // namespace engine
