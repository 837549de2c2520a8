import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIInscription1 controller

    title: controller.signingUp ? qsTrId("CreateYourAccount") : qsTrId("LogIn")
    header.titleName: "ConnectezInscrivezVous"
    leading: BackButton { onClicked: page.controller.ButtonBack() }

    content: ScrollColumn {
        TitledText {
            objectName: page.controller.signingUp ? "TitreBienvenue" : "TitreRavi"
            Layout.topMargin: Theme.small
            Layout.bottomMargin: Theme.small
            spacing: Theme.tiny
            titleRole: Label.Title
            title: page.controller.signingUp ? qsTrId("SignUpWelcome") : qsTrId("SignInWelcome")
            detail: page.controller.signingUp ? qsTrId("SignUpWelcomeDetail") : qsTrId("SignInWelcomeDetail")
        }
        Credentials {
            passwordLabel: page.controller.signingUp ? qsTrId("NewPasswordUC") : qsTrId("PasswordUC")
            passwordError: qsTrId("SignUpPasswordError")
            offerRecovery: !page.controller.signingUp
            onEmailEntered: page.controller.onEndEditEmail()
            onSubmitted: page.controller.ButtonNext()
            onPasswordForgotten: page.controller.ButtonMDP()
        }
    }
    footer: [
        Label { objectName: "txtCircle"; visible: next.busy && text !== ""; role: Label.Caption; centred: true },
        BusyButton {
            id: next
            buttonName: "ButtonNext"
            text: page.controller.signingUp ? qsTrId("SignUpNext") : qsTrId("SignInSubmit")
            onClicked: page.controller.ButtonNext()
        }
    ]

    FailurePopup {
        objectName: "NoConnexionDialogBox"
        title: qsTrId("SignInFailed")
        refusedText: qsTrId("SignInFailedAdvice")
        onClosed: page.controller.hideEchec()
    }
    Popup {
        objectName: "BlocCodeOrientation"
        glyph: "dialpad"
        title: qsTrId("SignInCodeAccount")
        text: qsTrId("SignInCodeAccountAdvice")
        onClicked: visible = false

        Button { objectName: "ButtonCodeBloc"; text: qsTrId("SignInEnterCode"); onClicked: page.controller.ButtonCodeBloc() }
        Button {
            objectName: "ButtonCodeOublie"
            kind: Button.Secondary
            text: qsTrId("SignInForgottenCode")
            onClicked: page.controller.ButtonCodeOublie()
        }
        Button {
            objectName: "ButtonNouveauMdp"
            kind: Button.Quiet
            text: qsTrId("SignInFirstPassword")
            onClicked: page.controller.ButtonNouveauMdp()
        }
    }
    MessagePopup {
        objectName: "BlocFacebookOrientation"
        glyph: "people_outline"
        title: qsTrId("SignInSocialAccount")
        text: qsTrId("SignInSocialAccountAdvice")
        onClosed: page.controller.ButtonFaceBookBloc()
    }
    FailurePopup {
        objectName: "BlocCOnnexionFBEchouee"
        title: qsTrId("SignInFailed")
        text: qsTrId("SignInSocialFailed")
        onClosed: page.controller.hideEchecFB()
    }
    FailurePopup { objectName: "CodeNotSent"; text: qsTrId("ProfileNotSent"); onClosed: visible = false }
}
