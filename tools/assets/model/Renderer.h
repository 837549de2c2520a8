#pragma once

#include "model/Model.h"

#include <QMap>

namespace velk::assets {

struct Shot {
    QSize size;
    float yaw = 0;
    float pitch = 0;
    /// What to show in the engravings, by their names.
    QMap<QString, QString> texts;
};

/// Takes the model's points to the pixels of the shot, which it fills. The view has no perspective.
QMatrix4x4 projection(const Model& model, const Shot& shot);

/// Photographs the model in a studio, on a transparent ground.
QImage render(const Model& model, const Shot& shot);

} // namespace velk::assets
