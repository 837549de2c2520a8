pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUIProfil controller

    component Explanation: MessagePopup { onClosed: visible = false }

    title: qsTrId("MenuProfile")
    leading: MenuIcon {}

    content: ScrollColumn {
        objectName: "CanvasListe"
        spacing: Theme.small

        RowLayout {
            Layout.bottomMargin: Theme.medium
            spacing: Theme.large

            Tappable {
                objectName: "showPhoto"
                radius: width / 2
                text: qsTrId("FramingProfile")
                onClicked: photo.visible = true

                contentItem: Avatar { objectName: "ProfilImage"; size: 104 }

                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    z: 2
                    width: Theme.huge
                    height: width
                    radius: width / 2
                    color: Theme.accent

                    Icon { anchors.centerIn: parent; glyph: "photo_camera"; size: 18; color: Theme.accentInk }
                }
            }
            ColumnLayout {
                spacing: 2

                Label { objectName: "prenomNom"; role: Label.Title; lines: 2 }
                Label { objectName: "email"; lines: 1 }
                Label { objectName: "phoneNumber"; lines: 1 }
                Label { objectName: "InscriptionDate"; Layout.topMargin: Theme.tiny; role: Label.Caption }
            }
        }
        NavRow { objectName: "showInfosPerso"; glyph: "person"; text: qsTrId("ProfileIdentity"); onClicked: page.controller.showInfosPerso() }
        NavRow { objectName: "showAdresse"; glyph: "home"; text: qsTrId("ProfileAddress"); onClicked: page.controller.showAdresse() }
        NavRow { objectName: "showEmail"; glyph: "mail"; text: qsTrId("SignInEmail"); onClicked: email.visible = true }
        NavRow { objectName: "showMdp"; glyph: "lock"; text: qsTrId("PasswordUC"); onClicked: password.visible = true }
        NavRow { objectName: "showAbonnement"; glyph: "card_membership"; text: qsTrId("ProfilePlan"); onClicked: plan.open() }
        NavRow {
            objectName: "showDeconnexion"
            Layout.topMargin: Theme.medium
            glyph: "logout"
            tone: Tone.Danger
            chevron: false
            text: qsTrId("MenuSignOut")
            onClicked: signOut.open()
        }
    }

    ProfileEditor {
        objectName: "CanvasInfoPerso"
        title: qsTrId("ProfileIdentity")
        onConfirmed: page.controller.BlocInfosPersoConfirm()
        content: ProfileFields {
            Field {
                objectName: "RSurname"
                kind: Field.Name
                label: qsTrId("SignUpFirstName")

                ErrorText { objectName: "RSurnameError"; text: qsTrId("SignUpFirstNameError") }
            }
            Field {
                objectName: "RName"
                kind: Field.Name
                label: qsTrId("SignUpLastName")

                ErrorText { objectName: "RNameError"; text: qsTrId("SignUpLastNameError") }
            }
            PhoneField {
                Field {
                    objectName: "RPhone"
                    kind: Field.Phone
                    label: qsTrId("PhoneNumberLabel")

                    ErrorText { objectName: "RPhoneError"; text: qsTrId("SignUpPhoneError") }
                }
            }
        }
    }
    ProfileAddress { objectName: "CanvasAdresse"; onConfirmed: page.controller.BlocAdressConfirm() }
    ProfileEditor {
        id: email
        objectName: "CanvasEmail"
        title: qsTrId("SignInEmail")
        onConfirmed: page.controller.BlocEmailConfirm()
        content: ProfileFields {
            Field {
                objectName: "REmail"
                kind: Field.Email
                label: qsTrId("ProfileNewEmail")

                ErrorText { objectName: "REmailError"; text: qsTrId("RegistrationEmailError") }
                ErrorText { objectName: "REmailError2"; text: qsTrId("ProfileEmailTaken") }
            }
            Field {
                objectName: "Remail2"
                kind: Field.Email
                label: qsTrId("ProfileRepeatEmail")

                ErrorText { objectName: "RNewEmailError"; text: qsTrId("ProfileEmailsDiffer") }
            }
        }
    }
    Explanation {
        objectName: "CanvasEmailConfirmation"
        glyph: "mark_email_read"
        tone: Tone.Success
        title: qsTrId("ForgottenSent")
        text: qsTrId("ProfileEmailSent")

        BusyButton { buttonName: "TxtResend"; kind: Button.Quiet; onClicked: page.controller.BlocEmailConfirmationSendMail() }
    }
    ProfileEditor {
        id: password
        objectName: "CanvasMdp"
        title: qsTrId("PasswordUC")
        onConfirmed: page.controller.BlocMotdePasseConfirm()
        // Either eye reveals both fields.
        content: ProfileFields {
            PasswordField {
                id: current
                objectName: "RPassword"
                label: qsTrId("ProfileCurrentPassword")
                onRevealedChanged: next.revealed = revealed

                ErrorText { objectName: "RPasswordError"; text: qsTrId("RegistrationWrongPassword") }
            }
            PasswordField {
                id: next
                objectName: "RNewPassword"
                label: qsTrId("NewPwd")
                onRevealedChanged: current.revealed = revealed

                ErrorText { objectName: "RNewPasswordError"; text: qsTrId("SignUpPasswordError") }
            }
            Button {
                objectName: "showForgotMdp1"
                Layout.bottomMargin: -Theme.medium
                kind: Button.Quiet
                text: qsTrId("SignInForgottenPassword")
                onClicked: forgotten.open()
            }
        }
    }
    Deferred {
        id: forgotten
        beside: true
        sourceComponent: Explanation {
            objectName: "CanvasForgotMdp1"
            glyph: "lock_open"
            title: qsTrId("SignInForgottenPassword")
            text: qsTrId("ProfileForgottenAdvice")

            Button { objectName: "showForgotMdp2"; kind: Button.Quiet; text: qsTrId("ProfileNoPassword"); onClicked: noPassword.open() }
        }
    }
    Deferred {
        id: noPassword
        beside: true
        sourceComponent: Explanation {
            objectName: "CanvasForgotMdp2"
            glyph: "dialpad"
            title: qsTrId("SignInFirstPassword")
            text: qsTrId("ProfileNoPasswordAdvice")
        }
    }
    Deferred {
        id: plan
        beside: true
        sourceComponent: Explanation {
            objectName: "CanvasAbonnement"
            glyph: "card_membership"
            title: qsTrId("ProfilePlan")
            text: qsTrId("ProfilePlanText")

            Button { objectName: "showAbonnementPub"; kind: Button.Quiet; text: qsTrId("ProfileAdverts"); onClicked: adverts.open() }
        }
    }
    Deferred {
        id: adverts
        beside: true
        sourceComponent: Explanation {
            objectName: "CanvasAbonnementPub"
            glyph: "campaign"
            title: qsTrId("ProfileAdverts")
            text: qsTrId("PrivacyPositionText")
        }
    }
    ConfirmPopup {
        id: photo
        objectName: "CanvasPhoto"
        glyph: "photo_camera"
        title: qsTrId("FramingProfile")
        confirmText: qsTrId("FramingPick")
        onConfirmed: page.controller.choosePhoto()
        onCancelled: visible = false
    }
    Deferred {
        id: signOut
        beside: true
        sourceComponent: ConfirmPopup {
            objectName: "CanvasDeconnexion"
            glyph: "logout"
            title: qsTrId("ProfileSignOut")
            text: qsTrId("ProfileSignOutAdvice")
            confirmText: qsTrId("MenuSignOut")
            onConfirmed: page.controller.BlocDeconnexionConfirm()
            onCancelled: visible = false
        }
    }
    FailurePopup { objectName: "NotSaved"; text: qsTrId("ProfileNotSaved"); onClosed: visible = false }
    FailurePopup { objectName: "NotSent"; text: qsTrId("ProfileNotSent"); onClosed: visible = false }
    FailurePopup { objectName: "EmailNotChanged"; text: qsTrId("ProfileEmailNotChanged"); onClosed: visible = false }
    FailurePopup { objectName: "PasswordNotChanged"; text: qsTrId("ProfilePasswordNotChanged"); onClosed: visible = false }
}
