import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIIdentificationDemo controller

    title: qsTrId("DemoTitle")
    leading: BackButton { onClicked: page.controller.OnClickReturn() }

    content: ScrollColumn {
        EmptyState {
            Layout.topMargin: Theme.wide
            Layout.bottomMargin: Theme.small
            glyph: "emoji_events"
            tone: Tone.Accent
            title: qsTrId("DemoHeading")
            text: qsTrId("DemoAdvice")
        }
        CodeField {
            objectName: "InputCode"
            onEdited: page.controller.OnValueChanged()
            onAccepted: page.controller.OnClickValidateCode()

            ErrorText { objectName: "TxtCodeIncorrect" }
        }
    }
    footer: [
        BusyButton {
            buttonName: "ButtonValidateCode"
            spinnerName: "LoadingCircle"
            text: qsTrId("CodeSubmit")
            onClicked: page.controller.OnClickValidateCode()
        },
        Button { objectName: "ButtonGetCode"; kind: Button.Quiet; text: qsTrId("DemoAsk"); onClicked: page.controller.OnClickGetCode() }
    ]

    Popup {
        objectName: "BlocGetCode"
        title: qsTrId("DemoAsk")

        Field {
            objectName: "InputEmail"
            kind: Field.Email
            label: qsTrId("SignInEmail")
            placeholder: qsTrId("SignInEmailExample")
            onEdited: page.controller.OnEmailValueChanged()

            ErrorText { objectName: "EmailError"; text: qsTrId("RegistrationEmailError") }
        }
        TextBox { objectName: "InputContent"; label: qsTrId("DemoMessage"); placeholder: qsTrId("DemoMessageHint") }
        ErrorText { objectName: "SendError"; text: qsTrId("ErrorOccuredTryAgain") }
        BusyButton {
            buttonName: "Confirm"
            spinnerName: "LoadingCircleBloc"
            text: qsTrId("ForgottenSend")
            onClicked: page.controller.OnClickSendMail()
        }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: page.controller.HideBlocGetCode() }
    }
    SuccessPopup {
        objectName: "BlocDemandSent"
        title: qsTrId("DemoSent")
        text: qsTrId("DemoSentAdvice")
        onClosed: page.controller.HideBlocDemandSent()
    }
}
