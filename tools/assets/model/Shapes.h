#pragma once

#include "model/Mesh.h"

namespace velk::assets {

/// A closed counter-clockwise line around the origin.
using Outline = std::vector<QVector2D>;
/// Points (x, height), from the front or top of a shape outwards and then backwards or down.
using Profile = std::vector<QVector2D>;

QVector2D polar(float radius, float degrees);
/// Passes smoothly through the points, in `steps` pieces from one to the next.
std::vector<QVector2D> spline(const std::vector<QVector2D>& points, int steps);

Outline circle(int sides = 72);
Outline starOutline(int points, float innerRadius);
Outline scalloped(int lobes, float depth);
Outline roundedRectangle(float width, float height, float radius);

/// Faces +z; the profile's x scales the outline.
Mesh lathe(const Profile& profile, const Outline& outline = circle(), float crease = 38);
/// Faces +z; the profile's x is a distance outside the outline, and its first point closes the front.
Mesh slab(const Profile& profile, const Outline& outline);
/// Stands a shape that faces +z on its back.
Mesh upright(const Mesh& mesh);
/// A round wire along a path in the xy plane, its radius going from `first` to `last`.
Mesh wire(const std::vector<QVector2D>& path, float first, float last);
Mesh hoop(float radius, float thickness, int sides = 48);

// Reliefs that rise from z = 0.
Mesh facetedStar(float radius, float height, int points = 5);
Mesh sunburst(float radius, int rays);
Mesh beads(float circleRadius, float beadRadius, int count);
/// Two branches that climb a circle from its foot, between two angles from the horizontal.
Mesh laurel(float radius, float leafLength, float fromDegrees, float toDegrees);

} // namespace velk::assets
