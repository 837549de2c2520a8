/*
 * Resolves the entry in a library next to the executable; the QLibrary object's destruction does
 * not unload it.
 */
#include "platform/service/Module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace velk {

ModuleEntry moduleEntry(const QString& name, const char* entry)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/" + name);
    const QFunctionPointer function = library.resolve(entry);
    return {function, function ? QString() : library.errorString()};
}

} // namespace velk
