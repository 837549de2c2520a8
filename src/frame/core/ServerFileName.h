#pragma once

#include <QString>

#include <optional>

namespace velk {

/// The data-folder file name `prefix` + `id` for an id that came from the server. None when the id is empty,
/// could lead out of the folder, or would name one of the app's own files.
std::optional<QString> serverFileName(const QString& id, const QString& prefix = {});

} // namespace velk
