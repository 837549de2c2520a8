/*
 * Builds meshes from flat outlines and profiles. An outline does not repeat its first point;
 * lathe() and slab() carry a profile around it and give surface() a function from row and column
 * to a point, where the column wraps round to close the ring. The other shapes either describe
 * such a grid themselves or combine the basic ones. Shapes are made facing +z, and upright()
 * stands them up afterwards.
 */
#include "model/Shapes.h"

#include <QtMath>

#include <algorithm>

namespace velk::assets {
namespace {

// Starts at the top and runs counter-clockwise, which puts the first tip of a star upright.
Outline radial(int count, const std::function<float(int)>& radiusAt)
{
    Outline outline;
    for (int i = 0; i < count; ++i)
        outline.push_back(polar(radiusAt(i), 90 + 360.f * i / count));
    return outline;
}

QVector2D rightOf(QVector2D direction)
{
    // On a counter-clockwise outline the right-hand side is the outside: an edge that runs up, (0,
    // 1), gives (1, 0).
    return QVector2D(direction.y(), -direction.x()).normalized();
}

/// Points along +y from the origin, with a sharp midrib.
Mesh leaf(float length)
{
    constexpr int steps = 6;
    const Mesh half = surface(
        1, steps,
        [&](int edge, int step) {
            const float along = float(step) / steps;
            // The leaf is widest at about 0.44 of its length, where along^0.85 is 0.5. Rounding
            // can make the sine at the tip slightly negative, which the maximum cuts off.
            const float swell = std::max(0.f, std::sin(float(M_PI) * std::pow(along, 0.85f)));
            return QVector3D(edge * 0.2f * swell, along, (edge ? 0.f : 0.11f * swell) + 0.08f * along) *
                   length;
        },
        50);
    return half.paired();
}

} // namespace

QVector2D polar(float radius, float degrees)
{
    const float angle = qDegreesToRadians(degrees);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

std::vector<QVector2D> spline(const std::vector<QVector2D>& points, int steps)
{
    const int last = int(points.size()) - 1;
    std::vector<QVector2D> line;
    for (int i = 0; i < last; ++i) {
        // A Catmull-Rom curve from b to c, with a and d setting the slopes. The end points stand
        // in for their own missing neighbours. At t = 0 the formula yields b, so each given point
        // is hit.
        const QVector2D a = points[std::max(i - 1, 0)], b = points[i];
        const QVector2D c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            line.push_back(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
        }
    }
    // The loops stop short of the final point. Eight points in 3 steps thus make 7 * 3 + 1 = 22.
    // The list must not be empty.
    line.push_back(points.back());
    return line;
}

Outline circle(int sides)
{
    return radial(sides, [](int) { return 1.f; });
}

Outline starOutline(int points, float innerRadius)
{
    return radial(2 * points, [&](int i) { return i % 2 ? innerRadius : 1; });
}

Outline scalloped(int lobes, float depth)
{
    constexpr int steps = 8;
    // The radius is 1 at each multiple of 8 and falls to 1 - depth in a sharp notch halfway: with
    // a depth of 0.1 it is 0.9 at i = 4.
    return radial(lobes * steps,
                  [&](int i) { return 1 - depth + depth * std::abs(std::cos(float(M_PI) * i / steps)); });
}

Outline roundedRectangle(float width, float height, float radius)
{
    constexpr int steps = 6;
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The radius must not exceed half the shorter side, or the arcs would cross. Each corner
        // adds 8 points, 32 in all.
        const QVector2D centre((corner == 0 || corner == 3 ? 1 : -1) * (width / 2 - radius),
                               (corner < 2 ? 1 : -1) * (height / 2 - radius));
        // A point amid each side lets the shape be cut in halves.
        outline.push_back(polar(corner % 2 ? height / 2 : width / 2, 90.f * corner));
        for (int step = 0; step <= steps; ++step)
            outline.push_back(centre + polar(radius, 90.f * corner + 90.f * step / steps));
    }
    return outline;
}

Mesh lathe(const Profile& profile, const Outline& outline, float crease)
{
    const auto pointAt = [&](int row, int column) {
        return QVector3D(outline[column % outline.size()] * profile[row].x(), profile[row].y());
    };
    return surface(profile.size() - 1, outline.size(), pointAt, crease);
}

Mesh slab(const Profile& profile, const Outline& outline)
{
    const int count = outline.size();
    const auto pointAt = [&](int row, int column) {
        // An extra row shrunk to one point at the height of the first profile point, which makes
        // the front flat. Hence there are as many bands as profile points, where lathe() has one
        // fewer.
        if (row == 0)
            return QVector3D(0, 0, profile.front().y());
        const QVector2D point = outline[column % count];
        const QVector2D before = rightOf(point - outline[(column + count - 1) % count]);
        const QVector2D after = rightOf(outline[(column + 1) % count] - point);
        // Lengthened at corners so that both edges move out by the same distance: normals (1, 0)
        // and (0, 1) give (1, 1), while a straight run gives the normal itself. An outline must
        // not double back on itself, as the divisor would be zero.
        const QVector2D mitre = (before + after) / (1 + QVector2D::dotProduct(before, after));
        return QVector3D(point + mitre * profile[row - 1].x(), profile[row - 1].y());
    };
    return surface(profile.size(), count, pointAt, 32);
}

Mesh upright(const Mesh& mesh)
{
    // Takes +z to +y, and the lower side of the outline, -y, to the front.
    return mesh.rotated(-90, xAxis);
}

Mesh wire(const std::vector<QVector2D>& path, float first, float last)
{
    constexpr int sides = 8;
    const int end = int(path.size()) - 1;
    const auto pointAt = [&](int side, int step) {
        // The direction at a point comes from its two neighbours, or from the one there is at an
        // end. The path needs at least two points.
        const QVector2D across = rightOf(path[std::min(step + 1, end)] - path[std::max(step - 1, 0)]);
        const QVector2D offset = polar(std::lerp(first, last, float(step) / end), 360.f * side / sides);
        return QVector3D(path[step] + across * offset.y(), offset.x());
    };
    return surface(sides, end, pointAt, 70);
}

Mesh hoop(float radius, float thickness, int sides)
{
    Profile section;
    // Starts on the inside, passes over the front to the outside and returns behind to where it
    // began, which closes the ring.
    for (int step = 0; step <= 8; ++step)
        section.push_back(QVector2D(radius, 0) + polar(thickness, 180 - 45.f * step));
    return lathe(section, circle(sides), 70);
}

Mesh facetedStar(float radius, float height, int points)
{
    return lathe({{0, height}, {radius, height / 6}, {radius, 0}}, starOutline(points, 0.44f), 4);
}

Mesh sunburst(float radius, int rays)
{
    const auto pointAt = [&](int rim, int step) {
        // Even steps are valleys and odd ones ridges, so each ray takes two steps. Row 0
        // multiplies everything by zero and so gathers at the centre.
        const float ridge = step % 2 ? 0.22f * radius / rays : 0;
        return rim * QVector3D(polar(radius, 90 + 180.f * step / rays), ridge);
    };
    return surface(1, 2 * rays, pointAt, 1);
}

Mesh beads(float circleRadius, float beadRadius, int count)
{
    const Profile dome{{0, beadRadius}, polar(beadRadius, 45), {beadRadius, 0}};
    const Mesh bead = lathe(dome, circle(6), 80);
    Mesh mesh;
    for (QVector2D direction : circle(count))
        mesh += bead.moved(QVector3D(direction * circleRadius, 0));
    return mesh;
}

Mesh laurel(float radius, float leafLength, float fromDegrees, float toDegrees)
{
    // One pair for each 0.56 leaf lengths of arc: radius 0.34, leaf 0.17 and 132 degrees give 0.78
    // / 0.095, so 8 pairs. It must come to at least 1, since `along` divides by it.
    const int pairs = qRound(qDegreesToRadians(toDegrees - fromDegrees) * radius / (0.56f * leafLength));
    Mesh branch;
    std::vector<QVector2D> stem;
    for (int i = 0; i <= pairs; ++i) {
        const float along = float(i) / pairs;
        const float angle = std::lerp(fromDegrees, toDegrees, along);
        stem.push_back(polar(radius, angle));
        const Mesh blade = leaf(leafLength * (1 - 0.25f * along));
        // A leaf points along +y, so turning it by `angle` lays it along the climbing stem. One of
        // each pair leans outwards and one inwards, and a single leaf ends the branch.
        for (float spread : i < pairs ? std::vector{-24.f, 38.f} : std::vector{8.f})
            branch += blade.rotated(angle + spread, zAxis).moved(QVector3D(stem.back(), 0));
    }
    branch += wire(stem, leafLength * 0.06f, leafLength * 0.03f);
    return branch.paired();
}

} // namespace velk::assets
