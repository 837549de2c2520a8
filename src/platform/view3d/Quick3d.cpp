/*
 * Looks up two factory functions by name in a separately loaded module, and takes ownership of
 * what they make.
 */
#include "platform/view3d/Quick3d.h"

#include "platform/device/Log.h"
#include "platform/service/Module.h"

namespace velk::view3d {
namespace {

template <class Open>
Open entry(const char* name)
{
    const ModuleEntry found = moduleEntry("velkcup-3d", name);
    if (!found.function)
        log::error("3-D | no 3-D module: " + found.error);
    return reinterpret_cast<Open>(found.function);
}

} // namespace

std::unique_ptr<Mirror> openStage(QQmlEngine& engine, QQuickItem& parent, bool behind)
{
    // Looked up at the first call alone: the result is kept even when null, so a module that
    // failed to load is neither tried nor logged again.
    static const auto open = entry<OpenStage>("velkOpenStage");
    return std::unique_ptr<Mirror>(open ? open(engine, parent, behind) : nullptr);
}

std::unique_ptr<Painter> openPainter(QQuickItem& beside, QSize pixels, const QColor& background)
{
    static const auto open = entry<OpenPainter>("velkOpenPainter");
    return std::unique_ptr<Painter>(open ? open(beside, pixels, background) : nullptr);
}

} // namespace velk::view3d
