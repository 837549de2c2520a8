import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateSponsor controller

    section: controller
    title: qsTrId("HubSponsor")

    form: [
        PhotoButton { text: qsTrId("SponsorLogo"); onClicked: page.controller.onClickPhotoChange() },
        Field { objectName: "sponsorName"; label: qsTrId("SponsorName") },
        Field { objectName: "sponsorLink"; kind: Field.Url; glyph: "link"; label: qsTrId("SponsorSite") },
        Notice { tone: Tone.Neutral; text: qsTrId("SponsorAdvice") }
    ]
}
