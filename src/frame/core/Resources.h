#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velk {

/// The file shipped as resources/<name>, or none. An absolute path is read as it is.
std::optional<QByteArray> readResource(const QString& name);

} // namespace velk
