pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIUserRegistration controller
    property RegistrationField selectedField: lastName
    readonly property list<Item> textRows: [lastName, firstName, birthday, email, password, phone, bib, info1, info2,
                                            rank, rankText]

    function editNext(field) {
        const rows = Array.from(textRows);
        rows.slice(rows.indexOf(field) + 1).find(row => row.visible)?.startEditing();
    }

    function lookUp(field) {
        selectedField = field;
        controller.onFieldValueChange(field.text);
    }

    function revealFirstFault() {
        const faulty = [trial, gender, ...Array.from(textRows)].find(row => row.visible && row.invalid);
        rows.reveal(faulty ?? terms);
    }

    component Entry: RegistrationField {
        id: entry
        form: page.controller
        onAccepted: page.editNext(entry)
    }
    component Options: Choice {
        property bool suggested: false

        firstIsPrompt: true
        textColor: suggested ? Surface.highlight : Surface.text
        onChosen: suggested = false
    }

    title: qsTrId("RegistrationTitle")
    header.titleName: "TextTitreNomEvenement"
    header.subtitleName: "EventNameTitle"
    leading: IconButton {
        objectName: "ButtonAnnuler"
        glyph: "close"
        text: qsTrId("Cancel")
        onClicked: page.controller.onClicAnnuler()
    }

    content: ScrollColumn {
        id: rows
        objectName: "PanelNouveauParticipant"
        visible: false

        Options {
            id: trial
            objectName: "trialfield"
            label: qsTrId("RegistrationTrial") + "*"
            placeholder: qsTrId("Loading")
            onChosen: option => page.controller.onTrialChange(option)

            ErrorText { objectName: "incorrectTrial"; text: qsTrId("RegistrationTrialError") }
        }
        Options {
            id: gender
            objectName: "genderfield"
            label: qsTrId("RegistrationGender") + "*"
            options: [qsTrId("Choose"), qsTrId("GenderMister"), qsTrId("GenderMadam")]
            onIndexChanged: genderMark.visible = false

            ErrorText { id: genderMark; objectName: "incorrectGender"; text: qsTrId("RegistrationRequired") }
        }
        Entry {
            id: lastName
            objectName: "lastnamefield"
            kind: Field.Name
            markName: "incorrectLastName"
            markText: qsTrId("SignUpLastNameError")
            onEdited: page.lookUp(lastName)
        }
        Entry {
            id: firstName
            objectName: "firstnamefield"
            kind: Field.Name
            markName: "incorrectFirstName"
            markText: qsTrId("SignUpLastNameError")
            onEdited: page.lookUp(firstName)
        }
        Entry {
            id: birthday
            objectName: "birthdayfield"
            kind: Field.Digits
            glyph: "event"
            placeholder: qsTrId("DatePattern")
            filter: DigitPattern { pattern: "##/##/####" }
            markName: "incorrectBirthday"
            markText: qsTrId("RegistrationBirthdayError")
        }
        Entry {
            id: email
            objectName: "emailfield"
            kind: Field.Email
            glyph: "mail_outline"
            placeholder: qsTrId("SignInEmailExample")
            markName: "incorrectEmail"
            markText: qsTrId("RegistrationEmailError")
            onEdited: page.lookUp(email)
            onEditingEnded: page.controller.emailAnalyse()
        }
        PasswordField {
            id: password
            objectName: "passwordfield"
            onActiveChanged: page.controller.hideSelectedInput()
            onAccepted: page.editNext(password)

            ErrorText { objectName: "incorrectPassword"; text: qsTrId("RegistrationPasswordError") }
        }
        PhoneField {
            objectName: "PanelPhone"

            Entry {
                id: phone
                objectName: "phonefield"
                kind: Field.Phone
                markName: "incorrectPhone"
                markText: qsTrId("SignUpPhoneError")
            }
        }
        Options { objectName: "teamfield"; label: qsTrId("RegistrationTeam") }
        Entry { id: bib; objectName: "bibfield"; markName: "incorrectBib"; onEdited: page.lookUp(bib) }
        Entry { id: info1; objectName: "info1field"; markName: "incorrectInfo1" }
        Entry { id: info2; objectName: "info2field"; markName: "incorrectInfo2" }
        Entry { id: rank; objectName: "rankfield"; kind: Field.Digits; markName: "incorrectRank" }
        Entry { id: rankText; objectName: "ranktextfield"; markName: "incorrectRankText" }
        ColumnLayout {
            id: terms
            objectName: "PanelGeneralConditions"
            spacing: 0

            RowLayout {
                CheckBox {
                    objectName: "generalconditionfield"
                    text: qsTrId("RegistrationTerms")
                    onToggled: termsMark.visible = false
                }
                Button {
                    objectName: "LabelLinkConditonsGenerales"
                    kind: Button.Quiet
                    compact: true
                    text: qsTrId("RegistrationReadTerms")
                    onClicked: page.controller.OnclickConditionsGenerales()
                }
            }
            ErrorText { id: termsMark; objectName: "incorrectGeneralConditions"; text: qsTrId("RegistrationTermsError") }
        }
    }
    footer: BusyButton {
        buttonName: "ButtonConfirmer"
        text: qsTrId("Confirm")
        onClicked: page.controller.ConfirmButton()
    }

    RegistrationSuggestions {
        objectName: "panelPreUsers"
        parent: page.selectedField.slot
        width: parent.width
        names: page.controller.suggestions
        onPicked: index => page.controller.onClickPreUser(index)
    }
    Connections {
        target: page.controller

        function onFaultsMarked() { page.revealFirstFault(); }
    }

    MessagePopup {
        objectName: "PanelParticipantExiste"
        glyph: "how_to_reg"
        title: qsTrId("RegistrationExists")
        text: qsTrId("RegistrationExistsOther")
        onClosed: page.controller.hideBlocsPanel()
    }
    MessagePopup {
        objectName: "PanelParticipantExisteUser"
        glyph: "how_to_reg"
        title: qsTrId("RegistrationExists")
        text: qsTrId("RegistrationExistsMe")
        onClosed: page.controller.hideBlocsPanel()
    }
    FailurePopup {
        objectName: "PanelSaveEchec"
        title: qsTrId("SignUpFailed")
        refusedText: qsTrId("SignUpFailedAdvice")
        onClosed: page.controller.hideBlocsPanel()
    }
    FailurePopup {
        objectName: "PanelMdpIncorrect"
        title: qsTrId("RegistrationWrongPassword")
        text: qsTrId("RegistrationWrongPasswordAdvice")
        buttonText: qsTrId("Retry")
        onClosed: page.controller.hideBlocsPanel()

        Button {
            objectName: "MdpOublie"
            kind: Button.Quiet
            text: qsTrId("SignInForgottenPassword")
            onClicked: page.controller.onPasswordForgotten()
        }
    }
}
