/*
 * Turns a trial type's result format into a pattern of digits, selects the entry and scenes for a
 * trophy preview, and looks for the custom medal in a list of services.
 */
#include "trophy/state/TrialHelper.h"

#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkTrialsManager.h"
#include "trophy/state/VelkcupManager.h"

namespace velk::TrialHelper {
namespace {

constexpr int mostDecimals = 99;

QString shapeOf(const QString& format)
{
    if (format.startsWith('D'))
        return "x";
    // A substring test: "hh:mm" or "ss.ff" comes back unchanged, while "mm:hh" falls through to
    // the decimal case.
    if (QString("dd:hh:mm:ss.fffff").contains(format))
        return format;
    const bool decimal = format.startsWith('F');
    bool readable = false;
    // "F2" gives 2 and so "x.xx". "F" alone is logged as unreadable, but toInt leaves 0 and the
    // shape is "x.".
    const int decimals = format.mid(1).toInt(&readable);
    if (!decimal || !readable)
        log::error("Le format lu n'est pas correct:" + format);
    return decimal ? "x." + QString(std::clamp(decimals, 0, mostDecimals), 'x') : QString("");
}

} // namespace

QString ToDisplayableFormat(const TrialTypeItem* trialType, bool withPrefixAndSuffix)
{
    // Tested before the format, so that a type without results shows the translated "None" even
    // when its format is empty.
    if (trialType && trialType->result_assignment_mode == "None")
        return VelkLocalizationManager::Instance().__("None");
    if (!trialType || trialType->format.isEmpty())
        return "";
    const QString shape = shapeOf(trialType->format);
    return withPrefixAndSuffix ? trialType->prefix + shape + ' ' + trialType->suffix : shape;
}

bool SetTrophyPreviewPrefs(const QString& trialId, const QString& trialTrophyId, const QString& previousScene)
{
    VelkTrialsManager& trials = VelkTrialsManager::Instance();
    trials.SetCurrentTrialTrophy(trialId, trialTrophyId);
    // Neither the displayed trophy nor the preferences change unless the entry asked for is now
    // the current one.
    if (!trials.CurrentTrialTrophy || trials.CurrentTrialTrophy->id != trialTrophyId)
        return false;
    VelkcupManager::Instance().SetTrophyToDisplay(trials.CurrentTrialTrophy->trophy, false);
    service<Preferences>().setText(VelkParameters::PREVIOUS_PREVIEW_SCENE, previousScene);
    service<Preferences>().setText(VelkParameters::PREVIOUS_SCENE, previousScene);
    return true;
}

bool IsCustomMedalAllowed(const QList<VelkAppServices>& appServices)
{
    return std::ranges::count(appServices, QString(VelkParameters::CUSTOM_MEDAL),
                              &VelkAppServices::designation) > 0;
}

} // namespace velk::TrialHelper
