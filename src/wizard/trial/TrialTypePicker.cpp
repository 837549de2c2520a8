/*
 * Fills the list of result types, checks the form and writes the choice into a trial's type.
 * load() shows the trial's own type at once, then calls show() again when the public types arrive.
 * writeTo() validates first, then takes a listed type from m_types or builds a new one from the
 * form. Positions in the list and in m_types differ by FirstType.
 */
#include "wizard/trial/TrialTypePicker.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkExtensions.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "wizard/trial/ResultTypes.h"

namespace velk {
namespace {

// The order is that of the options in show(): two fixed entries, then the types, so m_types[0] is
// option 2.
enum TypeOption { Prompt, NewType, FirstType };
enum ResultKind { ByPlace, ByScore };

} // namespace

void TrialTypePicker::load(const VelkTrialsData& trial)
{
    // The trial's own type is there from the start, so that the form can be saved without the list.
    show({}, trial.trial_type);
    typesNotRead.hide();
    accepted(VelkTrialCreateAPIClient::Instance().GetPublicTrialTypes(accessToken(), trial.private_event))
        .then(
            m_screen,
            [this, own = trial.trial_type](const VelkTrialTypeResponse& reply) {
                // show() selects the trial's own type again, which would close a definition begun
                // while the request ran, so that choice is noted before and put back after.
                const bool defining = dropdownTrialType.index() == NewType;
                show(reply.data, own);
                if (defining)
                    dropdownTrialType.setIndex(NewType);
            },
            [this](const Failure& error) {
                log::error("GetPublicTrialTypes | error : " + error.message());
                // Only the trial's own type is offered: the other types must not look missing.
                showFailure(typesNotRead, error);
            });
}

void TrialTypePicker::show(QList<TrialTypeItem> types, const TrialTypeItem& own)
{
    const bool hasType = !own.id.isEmpty() && !VelkExtensions::IsDefaultGuid(own.id);
    // When the type is absent, position equals the size, which is the place where it is then
    // appended. With three other types it is 3, and option 5 is selected.
    const qsizetype position = std::ranges::find(types, own.id, &TrialTypeItem::id) - types.begin();
    if (hasType && position == types.size())
        types << own;

    QStringList names;
    for (const TrialTypeItem& type : std::as_const(types))
        names << type.name;
    m_types = types;
    dropdownTrialType.composeOptions([names] {
        return QStringList{translate("TrialTypeChoose"), translate("TrialTypeAdd")} + names;
    });
    dropdownTrialType.setIndex(hasType ? FirstType + int(position) : Prompt);
}

bool TrialTypePicker::_ValidateTrialType() const
{
    const int option = dropdownTrialType.index();
    const bool named = option != NewType || !trialTypeName.text().isEmpty();
    // The format is checked for a named new type with a score. Until the name is given, only the
    // name is marked.
    const bool needsFormat = option == NewType && named && dropdownResultType.index() == ByScore;
    const bool formatted = !needsFormat || resultFormatFromTyped(trialResultFormat.text());
    PanelFormatIncorrect.setShown(!formatted);
    return ui::markFaults({{TrialTypeError, option != Prompt}, {nameError, named}, {formatError, formatted}});
}

TrialTypeItem TrialTypePicker::_GetNewTrialType() const
{
    if (dropdownResultType.index() == ByPlace)
        return {
            .name = trialTypeName.text(), .format = "D", .result_assignment_mode = "Rank", .rounds_count = 1};
    return {
        .name = trialTypeName.text(),
        .format = resultFormatFromTyped(trialResultFormat.text()).value_or(""),
        .result_assignment_mode = dropdownResultType.index() == ByScore ? "Score" : "None",
        .highest_score_wins = dropdownWinCondition.index() == 0,
        .rounds_count = 1,
        .prefix = trialPrefix.text(),
        .suffix = trialSuffix.text(),
    };
}

bool TrialTypePicker::writeTo(TrialTypeItem& type) const
{
    if (!_ValidateTrialType())
        return false;
    // Validation has excluded Prompt, so the index is not negative here. A position past the end
    // leaves the type as it was.
    if (dropdownTrialType.index() != NewType)
        type = m_types.value(dropdownTrialType.index() - FirstType, type);
    else if (const TrialTypeItem defined = _GetNewTrialType(); !isSameDefinition(defined, type))
        type = defined;
    return true;
}

} // namespace velk
