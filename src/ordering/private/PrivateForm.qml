import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreatePrivateEpreuve controller

    section: controller
    title: qsTrId("PrivateTrial")

    form: [
        Field {
            objectName: "eventName"
            label: qsTrId("DesignationName")

            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("DesignationNameMissing") }
        },
        Field {
            objectName: "trialName"
            label: qsTrId("TrialName")

            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("PrivateTrialNameMissing") }
        },
        TrialTypeForm { offerNoResult: false; onFormatEntered: text => page.controller.onResultFormatEndEdit(text) },
        TextBox { objectName: "trialDescription"; label: qsTrId("DesignationDescription"); minimumLines: 1 },
        ColumnLayout {
            objectName: "PanelDates"
            spacing: 0

            DateTimeRow { prefix: "event"; label: qsTrId("PrivateWhen") }
            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("PrivateDatePast") }
        },
        Field {
            objectName: "trialCode"
            label: qsTrId("VisibilityCode")
            onEditingEnded: page.controller.onCodeEndEdit(text)

            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("PrivateCodeMissing") }
        },
        PhotoButton { text: qsTrId("DesignationPhoto"); onClicked: page.controller.OnClickChangePicture() }
    ]

    FormatPopup {}
    FailurePopup {
        objectName: "PanelCodeExist"
        title: qsTrId("VisibilityCodeTaken")
        text: qsTrId("VisibilityCodeTakenAdvice")
        onClosed: page.controller.hideBlocs()
    }
    FailurePopup { objectName: "CodeNotChecked"; text: qsTrId("VisibilityCodeNotChecked"); onClosed: visible = false }
}
