/*
 * Edits the sponsor of the wizard's current event. The values shown at opening are remembered, and
 * saving compares the fields with them to choose between no request, a new sponsor and an update.
 * Choosing a logo saves first, then moves on to the picture scene.
 */
#include "wizard/event/VelkUITrialCreateSponsor.h"

#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "wizard/section/SectionDownloads.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateSponsor> scene(SceneNames::TRIAL_CREATE_SPONSOR,
                                                        "wizard/event/SponsorSection.qml");

void VelkUITrialCreateSponsor::fill()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    // The assignment inside the call keeps the text as it was shown, for the comparison in save.
    sponsorName.setText(initialSponsorName = event.sponsor.name);
    sponsorLink.setLink(initialSponsorLink = event.sponsor.url);
    m_initialSponsorId = wizard().editedTrial()->sponsor.id;
    if (!event.id.isEmpty() && !event.sponsor.id.isEmpty())
        showWhenDownloaded(
            this, eventPhoto,
            VelkTrialsAPIClient::Instance().GetSponsorPicture(accessToken(), event.sponsor.id));
}

/// The event's sponsor, or else the one that an earlier attempt created before it failed.
QString VelkUITrialCreateSponsor::sponsorId() const
{
    if (const QString ofEvent = wizard().currentTrial->sponsor.id; !ofEvent.isEmpty())
        return ofEvent;
    const QString ofTrial = wizard().editedTrial()->sponsor.id;
    // If the edited trial opened with sponsor A and now has B, B is reused; if it still has A, the
    // result is empty and save creates a sponsor.
    return ofTrial == m_initialSponsorId ? QString() : ofTrial;
}

Promise<bool> VelkUITrialCreateSponsor::save()
{
    const QString name = sponsorName.text();
    const QString link = sponsorLink.link();
    if (name == initialSponsorName && link == initialSponsorLink)
        return Promise<bool>::resolved(true);
    const QString id = sponsorId();
    return id.isEmpty() ? wizard().createSponsor(name, link) : wizard().updateSponsor(name, link, id);
}

void VelkUITrialCreateSponsor::onClickPhotoChange()
{
    onSingleTap([this] {
        // A logo needs a sponsor to belong to.
        if (sponsorName.text().isEmpty())
            sponsorName.setText("<Nom du sponsor>");
        // On a retry the name is already filled in, so the placeholder does not replace it.
        follow(save(), forwardTo(SceneNames::SPONSOR_PICTURE_CHOOSE), [this] { onClickPhotoChange(); });
    });
}

} // namespace velk
