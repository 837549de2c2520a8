import QtQuick
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIConnexion controller

    title: qsTrId("LogIn")
    leading: BackButton { onClicked: page.controller.ButtonBack() }

    content: ScrollColumn {
        Credentials {
            passwordError: qsTrId("SignInPasswordError")
            onSubmitted: page.controller.ButtonConnexion()
            onPasswordForgotten: page.controller.ButtonMDP()
        }
    }
    footer: BusyButton {
        buttonName: "ButtonConnexion"
        text: qsTrId("SignInSubmit")
        onClicked: page.controller.ButtonConnexion()
    }

    Dimmer { objectName: "CanvasOpacite"; visible: false; onClicked: page.controller.hideOpacite() }
    FailurePopup { objectName: "CanvasEchec"; text: qsTrId("ServiceUnavailableAdvice"); onClosed: page.controller.hideEchec() }
    FailurePopup {
        objectName: "NoConnexionDialogBox"
        title: qsTrId("SignInFailed")
        refusedText: qsTrId("SignInFailedAdvice")
        onClosed: page.controller.ButtonEchecConnexionOk()
    }
}
