import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIInscription2 controller

    title: qsTrId("CreateYourAccount")
    leading: BackButton { onClicked: page.controller.ButtonBack() }

    content: ScrollColumn {
        TitledText {
            Layout.topMargin: Theme.small
            Layout.bottomMargin: Theme.small
            spacing: Theme.tiny
            titleRole: Label.Title
            title: qsTrId("SignUpNames")
            detail: qsTrId("SignUpNamesDetail")
        }
        Field {
            objectName: "RSurname"
            kind: Field.Name
            label: qsTrId("SignUpFirstName")
            onAccepted: page.controller.ActivateNameInputField()

            ErrorText { objectName: "RSurnameError"; text: qsTrId("SignUpFirstNameError") }
        }
        Field {
            objectName: "RName"
            kind: Field.Name
            label: qsTrId("SignUpLastName")
            onAccepted: page.controller.ActivatePhoneInputField()

            ErrorText { objectName: "RNameError"; text: qsTrId("SignUpLastNameError") }
        }
        Field {
            objectName: "RPhone"
            kind: Field.Phone
            label: qsTrId("SignUpPhone")

            ErrorText { objectName: "RPhoneError"; text: qsTrId("SignUpPhoneError") }
        }
        Field {
            objectName: "ResultCode"
            label: qsTrId("SignUpResultCode")
            placeholder: qsTrId("SignUpResultCodeHint")
            filter: VelkInputFormaters {}
            onAccepted: page.controller.ButtonRejoignez()
        }
    }
    footer: BusyButton {
        buttonName: "ButtonRejoignez"
        text: qsTrId("SignUpSubmit")
        onClicked: page.controller.ButtonRejoignez()
    }

    FailurePopup {
        objectName: "NoConnexionDialogBox"
        title: qsTrId("SignUpFailed")
        refusedText: qsTrId("SignUpFailedAdvice")
        onClosed: page.controller.hideEchec()
    }
}
