import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    required property WizardSection controller

    section: controller
    title: qsTrId("TypeGuide")
    okText: qsTrId("OK")

    form: [
        Card { TitledText { title: qsTrId("TypeByPlace"); detail: qsTrId("TypeByPlaceAdvice") } },
        Card { TitledText { title: qsTrId("TypeByScore"); detail: qsTrId("TypeByScoreAdvice") } },
        Card { TitledText { title: qsTrId("TypeNoResult"); detail: qsTrId("TypeNoResultAdvice") } },
        Notice { text: qsTrId("TypeFormatAdvice") }
    ]
}
