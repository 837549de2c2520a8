/*
 * Finds where a ray first meets a mesh by walking a binary tree of boxes and skipping those that
 * can't hold a nearer triangle. The constructor copies the triangles and sorts them in place while
 * it builds the tree, whose leaves are spans into that one array. The array must therefore not
 * grow or move its contents once the tree is built.
 */
#include "platform/world/TriangleTree.h"

#include <algorithm>

namespace velk::world {

namespace {

constexpr size_t leafSize = 8;

int longestAxis(QVector3D size)
{
    const int axis = size.x() > size.y() ? 0 : 1;
    return size[axis] > size.z() ? axis : 2;
}

} // namespace

TriangleTree::TriangleTree(const Mesh& mesh)
{
    const auto corner = [&](size_t n) { return mesh.vertices()[mesh.indices()[n]].position; };
    m_triangles.reserve(mesh.indices().size() / 3);
    for (size_t first = 0; first + 2 < mesh.indices().size(); first += 3)
        m_triangles.push_back({corner(first), corner(first + 1), corner(first + 2)});
    build(m_triangles);
}

size_t TriangleTree::build(std::span<Triangle> triangles)
{
    // The slot is reserved before the children are built, which puts the first child at index + 1.
    // It is filled by index at the end, because the recursion can reallocate m_branches and leave
    // a reference dangling.
    const size_t index = m_branches.size();
    m_branches.emplace_back();
    Branch branch;
    if (triangles.size() <= leafSize) {
        branch.triangles = triangles;
        for (const Triangle& triangle : triangles) {
            for (const QVector3D corner : {triangle.a, triangle.b, triangle.c})
                branch.box.include(corner);
        }
    } else {
        // A sample is enough to choose the axis; halving at the median bounds the depth whatever the shape.
        Box centers;
        // 100 triangles give a step of 4 and so 25 samples; fewer than 32 are all taken.
        for (size_t n = 0; n < triangles.size(); n += 1 + triangles.size() / 32)
            centers.include(triangles[n].center());
        const size_t half = triangles.size() / 2;
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [axis = longestAxis(centers.size())](const Triangle& triangle) {
                                     // The sum of the corners is three times the centre, which
                                     // sorts the same without a division.
                                     return triangle.a[axis] + triangle.b[axis] + triangle.c[axis];
                                 });
        const size_t first = build(triangles.first(half));
        branch.second = build(triangles.subspan(half));
        branch.box = m_branches[first].box;
        branch.box.include(m_branches[branch.second].box);
    }
    m_branches[index] = branch;
    return index;
}

std::optional<float> TriangleTree::intersect(const Ray& ray) const
{
    float nearest = infinity;
    search(0, ray, nearest);
    return nearest < infinity ? std::optional(nearest) : std::nullopt;
}

void TriangleTree::search(size_t index, const Ray& ray, float& nearest) const
{
    const Branch& branch = m_branches[index];
    // A missed box counts as infinitely far, so it is skipped even before there is any hit.
    if (branch.box.intersect(ray).value_or(infinity) >= nearest)
        return;
    for (const Triangle& triangle : branch.triangles)
        nearest = std::min(nearest, triangle.intersect(ray));
    // Branch 0 is the root and never a second child, so 0 marks a leaf.
    if (branch.second != 0) {
        search(index + 1, ray, nearest);
        search(branch.second, ray, nearest);
    }
}

// Möller and Trumbore's test.
float TriangleTree::Triangle::intersect(const Ray& ray) const
{
    // Neighbours overlap by this much, so that no ray slips through the edge they share.
    constexpr float overlap = 1e-4f;

    const QVector3D ab = b - a;
    const QVector3D ac = c - a;
    const QVector3D p = QVector3D::crossProduct(ray.direction, ac);
    const float determinant = QVector3D::dotProduct(ab, p);
    // The ray runs parallel to the plane, or the triangle has no area; either would divide by
    // zero.
    if (determinant == 0)
        return infinity;
    const QVector3D fromA = ray.origin - a;
    const QVector3D q = QVector3D::crossProduct(fromA, ab);
    // u and v are the weights of b and c at the point hit. The distance counts lengths of
    // ray.direction, and a negative one lies behind the origin.
    const float u = QVector3D::dotProduct(fromA, p) / determinant;
    const float v = QVector3D::dotProduct(ray.direction, q) / determinant;
    const float distance = QVector3D::dotProduct(ac, q) / determinant;
    return u >= -overlap && v >= -overlap && u + v <= 1 + overlap && distance >= 0 ? distance : infinity;
}

} // namespace velk::world
