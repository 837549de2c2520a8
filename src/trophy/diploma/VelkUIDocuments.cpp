/*
 * Fills the diploma page once, at start, from the event and the caption held by the trophy viewer.
 * Without a viewer or an event, only the outline is chosen and the labels are left as they are.
 */
#include "trophy/diploma/VelkUIDocuments.h"

#include "frame/core/I18n.h"
#include "frame/core/SceneNames.h"
#include "frame/core/VelkUIHelp.h"
#include "trophy/stage/Engraving.h"
#include "trophy/viewer/VelkUITrophy.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIDocuments> scene(SceneNames::DOCUMENTS, "trophy/diploma/Documents.qml");

} // namespace

void VelkUIDocuments::start()
{
    contourX.setShown(VelkUIHelp::IsIphoneX());
    contour6.setShown(!contourX.shown());

    const VelkUITrophy* viewer = VelkUITrophy::find();
    if (!viewer || !viewer->currentEvent())
        return;
    const VelkUITrophy::Caption caption = viewer->caption();
    UserName.setText(caption.user);
    EventName.compose(caption.event);
    TrialName.compose(caption.trial);
    Results.compose(caption.place);

    const VelkEvent& event = *viewer->currentEvent();
    OfficialLogo.setShown(event.certified);
    Title.compose(translation(event.certified ? "OfficialDiploma" : "BoutonOfficiel_Diplome"));
    DeliveredBy.compose(translation(event.certified ? "OfficialDoc" : "officiel_DocumentDelivrePar"));
    // The day is copied, while the date rules are asked for inside the function, so each call
    // words the date in the language of that moment.
    Date.compose([day = event.date.date()] { return longDate(day, currentDateRules()); });
    Localization.setText(event.ville);
}

} // namespace velk
