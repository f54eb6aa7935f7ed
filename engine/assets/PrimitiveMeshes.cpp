/*
 * Builds box, plane and capsule meshes by filling parallel arrays of positions, normals and
 * texture coordinates, then handing them with an index list to a new Mesh that the caller owns.
 * Sizes are checked first and a bad one throws ArgumentError, while segment and ring counts that
 * are too small are raised to a minimum. Triangles are index triples (i, j, k) wound so that
 * cross(j - i, k - i) points to the side the normals face; a change to the vertex order has to
 * keep that.
 */
#include "engine/assets/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Zero passes, so a mesh may be flat. The isfinite test is what rejects NaN, because NaN < 0 is
// false.
void RequireFinitePositive(const char* what, float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw ArgumentError(std::string("Primitive mesh: ") + what +
                            " must be finite and 0 or more, not " + std::to_string(value) + ".");
    }
}

}  // namespace

std::unique_ptr<Mesh> PrimitiveMeshes::CreateBox(const Vector3& size) {
    RequireFinitePositive("size.x", size.x);
    RequireFinitePositive("size.y", size.y);
    RequireFinitePositive("size.z", size.z);
    // Half extents: a size of (2, 4, 6) gives h = (1, 2, 3), and the box runs from -h to h.
    const Vector3 h = size * 0.5f;
    // Each face: its normal n and two in-plane axes with cross(u, v) = n.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[6] = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::left(), Vector3::forward(), Vector3::up()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::down(), Vector3::right(), Vector3::forward()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::back(), Vector3::up(), Vector3::right()},
    };
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const Face& f : faces) {
        // The axes have one non-zero component each, so scaling by h picks one extent: for the
        // right face of that box c = (1, 0, 0), u = (0, 2, 0) and v = (0, 0, 3).
        const Vector3 c = Vector3::Scale(f.n, h);
        const Vector3 u = Vector3::Scale(f.u, h);
        const Vector3 v = Vector3::Scale(f.v, h);
        // Taken before the pushes, so it is the index of this face's first corner: 0, 4, 8 and so
        // on up to 20.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(c - u - v);
        vertices.push_back(c + u - v);
        vertices.push_back(c + u + v);
        vertices.push_back(c - u + v);
        for (int i = 0; i < 4; ++i) {
            normals.push_back(f.n);
        }
        uv.insert(uv.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
        // Both triangles share the diagonal from base to base + 2, and cross(u, v) = n makes both
        // face outward.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_unique<Mesh>("Box");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(triangles);
    return mesh;
}

std::unique_ptr<Mesh> PrimitiveMeshes::CreatePlane(float width, float depth, int segmentsX,
                                                   int segmentsZ) {
    RequireFinitePositive("width", width);
    RequireFinitePositive("depth", depth);
    // The counts are divisors below, so 0 must not get through.
    segmentsX = std::max(1, segmentsX);
    segmentsZ = std::max(1, segmentsZ);
    const int columns = segmentsX + 1;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Widened before multiplying, so the product is not computed in int.
    const std::size_t count =
        static_cast<std::size_t>(columns) * static_cast<std::size_t>(segmentsZ + 1);
    vertices.reserve(count);
    normals.reserve(count);
    uv.reserve(count);
    for (int z = 0; z <= segmentsZ; ++z) {
        const float tz = static_cast<float>(z) / static_cast<float>(segmentsZ);
        for (int x = 0; x <= segmentsX; ++x) {
            const float tx = static_cast<float>(x) / static_cast<float>(segmentsX);
            // Subtracting 0.5 centres the grid: with width 10, x runs from -5 to 5.
            vertices.emplace_back((tx - 0.5f) * width, 0.0f, (tz - 0.5f) * depth);
            normals.push_back(Vector3::up());
            uv.emplace_back(tx, tz);
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(segmentsX) * static_cast<std::size_t>(segmentsZ) *
                      6);
    for (int z = 0; z < segmentsZ; ++z) {
        for (int x = 0; x < segmentsX; ++x) {
            // With 2 by 1 segments columns is 3, so the cell at x = 1 gets a = 1, b = 4, c = 5, d
            // = 2.
            const int a = z * columns + x;
            const int b = a + columns;  // one row further along +Z
            const int c = b + 1;
            const int d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    auto mesh = std::make_unique<Mesh>("Plane");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(triangles);
    return mesh;
}

std::unique_ptr<Mesh> PrimitiveMeshes::CreateCapsule(float radius, float height, int segments,
                                                     int capRings) {
    RequireFinitePositive("radius", radius);
    RequireFinitePositive("height", height);
    // Fewer than 3 sides enclose no volume, and capRings is a divisor below.
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    // The height includes both caps: height 2 with radius 0.5 leaves 0.5. A height below twice the
    // radius gives 0, and the resulting sphere is then taller than the height asked for.
    const float halfCylinder = std::max(0.0f, height * 0.5f - radius);
    // Rows from the top pole down: capRings rows of the upper cap reach the equator, the
    // lower cap mirrors them below the cylinder.
    struct Row {
        // One ring of the outline: y is its height, r its distance from the Y axis, and ny and nr
        // are the normal's parts in those two directions.
        float y, r, ny, nr;
    };
    std::vector<Row> rows;
    for (int i = 0; i <= capRings; ++i) {
        const float angle = 0.5f * Mathf::PI * static_cast<float>(i) / static_cast<float>(capRings);
        const float ny = std::cos(angle);
        const float nr = std::sin(angle);
        rows.push_back({halfCylinder + radius * ny, radius * nr, ny, nr});
    }
    // Without a cylinder the two equator rows would coincide: the lower cap starts below it.
    for (int i = halfCylinder > 0.0f ? capRings : capRings - 1; i >= 0; --i) {
        const float angle = 0.5f * Mathf::PI * static_cast<float>(i) / static_cast<float>(capRings);
        // Here i counts down, so the rows go on from the equator to the bottom pole. As in the
        // upper cap, i = 0 is the pole, where sin(0) makes r exactly 0.
        const float ny = -std::cos(angle);
        const float nr = std::sin(angle);
        rows.push_back({-halfCylinder + radius * ny, radius * nr, ny, nr});
    }
    // The last column repeats the first one's positions with u = 1 instead of 0; with a shared
    // column the whole texture would run backwards across the last segment.
    const int columns = segments + 1;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // The real length, not the height parameter, so v runs from 0 at the bottom pole to 1 at the
    // top even for a sphere. It is 0 when radius and height both are, hence the guard at the
    // division.
    const float total = 2.0f * (halfCylinder + radius);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        for (int s = 0; s <= segments; ++s) {
            const float phi =
                2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(phi);
            const float sn = std::sin(phi);
            vertices.emplace_back(row.r * c, row.y, row.r * sn);
            normals.emplace_back(row.nr * c, row.ny, row.nr * sn);
            uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                            total > 0.0f ? (row.y + total * 0.5f) / total : 0.5f);
        }
    }
    std::vector<int> triangles;
    // The band between the two equator rows is the cylinder wall, so it needs no code of its own.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        // Comparing exactly works because the pole rows hold a true 0. With radius 0 every row
        // counts as a pole and the mesh gets no triangles.
        const bool upperIsPole = rows[r].r == 0.0f;
        const bool lowerIsPole = rows[r + 1].r == 0.0f;
        for (int s = 0; s < segments; ++s) {
            const int a = static_cast<int>(r) * columns + s;
            const int b = a + 1;
            const int c = b + columns;  // the row below
            const int d = a + columns;
            // At a pole one corner pair coincides: keep only the triangle with area.
            if (!upperIsPole) {
                triangles.insert(triangles.end(), {a, b, c});
            }
            if (!lowerIsPole) {
                triangles.insert(triangles.end(), {a, c, d});
            }
        }
    }
    auto mesh = std::make_unique<Mesh>("Capsule");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(triangles);
    return mesh;
}

}  // namespace engine
