#include "platform/view3d/Quick3d.h"

#include "platform/device/Log.h"

#include <QCoreApplication>
#include <QLibrary>

namespace velk::view3d {
namespace {

struct Module {
    OpenStage openStage = nullptr;
    OpenPainter openPainter = nullptr;
};

/// Loaded once, from beside the program, and never unloaded.
const Module& quick3dModule()
{
    static const Module module = [] {
        QLibrary library(QCoreApplication::applicationDirPath() + "/velkcup-3d");
        const Module entries{reinterpret_cast<OpenStage>(library.resolve("velkOpenStage")),
                             reinterpret_cast<OpenPainter>(library.resolve("velkOpenPainter"))};
        if (!entries.openStage || !entries.openPainter)
            log::error("3-D | no 3-D module: " + library.errorString());
        return entries;
    }();
    return module;
}

} // namespace

std::unique_ptr<Mirror> openStage(QQmlEngine& engine, QQuickItem& parent)
{
    const Module& module = quick3dModule();
    return std::unique_ptr<Mirror>(module.openStage ? module.openStage(engine, parent) : nullptr);
}

std::unique_ptr<Painter> openPainter(QSize pixels, const QColor& background)
{
    const Module& module = quick3dModule();
    return std::unique_ptr<Painter>(module.openPainter ? module.openPainter(pixels, background) : nullptr);
}

} // namespace velk::view3d
