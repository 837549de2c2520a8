#pragma once

#include "model/Mesh.h"

#include <QColor>
#include <QImage>

namespace velk::assets {

struct Material {
    QString name;
    QColor color = Qt::white;
    float metallic = 0;
    float roughness = 0.5f;
    QImage texture;
    bool unlit = false;
};

/// A child node with one mesh, named after its material.
struct Part {
    Mesh mesh;
    Material material;
    bool hidden = false;
};

/// A text node that the app fills according to its name.
struct Engraving {
    QString name;
    QVector3D centre;
    QSizeF box;
    float size = 0;
    QColor color;
    bool bold = false;
    bool hidden = false;
    bool onBack = false;
};

struct Model {
    std::vector<Part> parts;
    std::vector<Engraving> engravings;

    /// Meshes of one material are merged, so that a trophy costs few draw calls.
    void add(const Mesh& mesh, const Material& material, bool hidden = false);
    void add(const Model& other);

    Bounds bounds() const;
    Model moved(QVector3D offset) const;
    /// Half a turn about the vertical: what was made as a front becomes a back.
    Model turned() const;
    /// Centred on the vertical and scaled to the height that the app expects of a trophy.
    Model normalised() const;
};

/// Decodes sRGB.
QVector3D linear(const QColor& color);

} // namespace velk::assets
