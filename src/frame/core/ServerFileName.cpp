#include "frame/core/ServerFileName.h"

#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

#include <QRegularExpression>

namespace velk {
namespace {

QStringList ownNames()
{
    return VelkUITuto::names() << VelkParameters::RefreshTokenFileName
                               << VelkParameters::FirstScenePreferenceFileName
                               << VelkParameters::LastEmailFileName << VelkParameters::IdUserFileName
                               << VelkParameters::BundleCacheFolderName << Preferences::fileName;
}

} // namespace

std::optional<QString> serverFileName(const QString& id, const QString& prefix)
{
    // Some file systems ignore case and a closing dot or blank, which would let an id pose as another name.
    static const QRegularExpression unsafe(R"([/\\:\p{Cc}]|\.\.|[. ]\z)");
    if (id.isEmpty())
        return std::nullopt;
    const QString name = prefix + id;
    if (!name.contains(unsafe) && !ownNames().contains(name, Qt::CaseInsensitive))
        return name;
    log::warning("serverFileName | refused an id that is no safe file name");
    return std::nullopt;
}

} // namespace velk
