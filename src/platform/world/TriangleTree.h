#pragma once

#include "platform/world/Mesh.h"

#include <span>

namespace velk::world {

/// A mesh's triangles in a hierarchy of boxes, so that a ray is tested against a few of them only.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh);

    /// The distance to the nearest triangle, from either side.
    std::optional<float> intersect(const Ray& ray) const;

private:
    struct Triangle {
        QVector3D a, b, c;

        QVector3D center() const { return (a + b + c) / 3; }
        float intersect(const Ray& ray) const;
    };

    /// A leaf holds triangles; any other branch is followed by its first child and names its second.
    struct Branch {
        Box box;
        std::span<const Triangle> triangles;
        size_t second = 0;
    };

    size_t build(std::span<Triangle> triangles);
    void search(size_t index, const Ray& ray, float& nearest) const;

    std::vector<Triangle> m_triangles;
    std::vector<Branch> m_branches;

    Q_DISABLE_COPY(TriangleTree)
};

} // namespace velk::world
