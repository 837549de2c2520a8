import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    required property VelkUITrialCreateCG controller

    section: controller
    title: qsTrId("HubTerms")

    form: [
        Field { objectName: "linkCG"; kind: Field.Url; glyph: "link"; label: qsTrId("TermsLink") },
        Notice { tone: Tone.Neutral; text: qsTrId("TermsAdvice") }
    ]
}
