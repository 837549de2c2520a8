import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateDesignation controller

    section: controller
    title: qsTrId("HubDesignation")

    form: [
        PhotoButton { text: qsTrId("DesignationPhoto"); onClicked: page.controller.onClickPhotoChange() },
        Field {
            objectName: "eventName"
            label: qsTrId("DesignationName")

            ErrorText { objectName: "PanelLigneIncorrect" }
        },
        TextBox { objectName: "eventDescription"; label: qsTrId("DesignationDescription") },
        Choice { objectName: "nbTrials"; label: qsTrId("DesignationTrialCount") }
    ]

    FailurePopup { objectName: "PanelEchecCreation"; lostText: qsTrId("TrialsNotChanged"); refusedText: qsTrId("TrialsNotChangedRefused"); onClosed: page.controller.hideBlocs() }
}
