#pragma once

#include "model/Model.h"

namespace velk::assets {

Model cup(const Material& metal, const QColor& plateColor);
Model starAward(const Material& metal, const QColor& plateColor);

/// The four faces of the seasons' shield. Each is a front half: the app sets two back to back.
std::vector<Model> seasonFaces();

} // namespace velk::assets
