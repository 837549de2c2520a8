/*
 * Gathers meshes and text places into one model and makes moved, turned and rescaled copies of it.
 * Each copy is made the same way: a member builds a matrix, and transformed() applies it to parts
 * and engravings together, so that lettering stays on its plate. The object that a copy is taken
 * from keeps its state.
 */
#include "model/Model.h"

#include <algorithm>
#include <cmath>

namespace velk::assets {
namespace {

Model transformed(Model model, const QMatrix4x4& matrix)
{
    // Measured along y alone, so the matrix has to scale all axes alike.
    const float scale = matrix.mapVector(yAxis).length();
    for (Part& part : model.parts)
        part.mesh = part.mesh.transformed(matrix);
    for (Engraving& engraving : model.engravings) {
        engraving.centre = matrix.map(engraving.centre);
        engraving.box *= scale;
        engraving.size *= scale;
        // Toggled, not set: a second half turn brings a text back to the front.
        engraving.onBack ^= matrix.mapVector(zAxis).z() < 0;
    }
    return model;
}

} // namespace

void Model::add(const Mesh& mesh, const Material& material, bool hidden)
{
    // The name alone decides: on a match, the material and `hidden` of this call are dropped.
    const auto same = std::ranges::find(parts, material.name, [](const Part& p) { return p.material.name; });
    if (same == parts.end())
        parts.push_back({mesh, material, hidden});
    else
        same->mesh += mesh;
}

void Model::add(const Model& other)
{
    for (const Part& part : other.parts)
        add(part.mesh, part.material, part.hidden);
    engravings.insert(engravings.end(), other.engravings.begin(), other.engravings.end());
}

Bounds Model::bounds() const
{
    Bounds all;
    for (const Part& part : parts) {
        const Bounds one = part.mesh.bounds();
        all.include(one.low);
        all.include(one.high);
    }
    return all;
}

Model Model::moved(QVector3D offset) const
{
    QMatrix4x4 matrix;
    matrix.translate(offset);
    return transformed(*this, matrix);
}

Model Model::turned() const
{
    QMatrix4x4 matrix;
    matrix.rotate(180, yAxis);
    return transformed(*this, matrix);
}

Model Model::normalised() const
{
    const Bounds box = bounds();
    QMatrix4x4 matrix;
    // Points pass through the last call first: a model from y = -1 to 1.5 drops by 0.25, then
    // shrinks by 0.2 to reach from -0.25 to 0.25. The height must be above zero.
    matrix.scale(0.5f / box.size().y());
    matrix.translate(0, -box.centre().y(), 0);
    return transformed(*this, matrix);
}

QVector3D linear(const QColor& color)
{
    const auto decode = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {decode(color.redF()), decode(color.greenF()), decode(color.blueF())};
}

} // namespace velk::assets
