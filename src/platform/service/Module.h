#pragma once

#include <QString>

namespace velk {

/// A function of a module beside the program: for libraries that would cost every start their loading and
/// their part of every symbol search, were the program linked to them.
struct ModuleEntry {
    QFunctionPointer function = nullptr;
    QString error; ///< Why there is no function.
};

/// Loads the module `name`, which stays loaded, and finds its function `entry`.
ModuleEntry moduleEntry(const QString& name, const char* entry);

} // namespace velk
