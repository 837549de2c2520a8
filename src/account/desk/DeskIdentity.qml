import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

ColumnLayout {
    id: identity

    required property DeskScreen controller

    spacing: Theme.large

    Tabs {
        Tab { objectName: "Mister"; text: qsTrId("GenderMister"); checked: identity.controller.mister; onClicked: identity.controller.OnClickMister() }
        Tab { objectName: "Madame"; text: qsTrId("GenderMadam"); checked: !identity.controller.mister; onClicked: identity.controller.OnClickMadame() }
    }
    RowLayout {
        spacing: Theme.medium

        Field {
            objectName: "RSurname"
            Layout.alignment: Qt.AlignTop
            kind: Field.Name
            label: qsTrId("SignUpFirstName")
            onEdited: identity.controller.OnDatachange()
            onAccepted: lastName.startEditing()

            ErrorText { objectName: "RSurnameError"; text: qsTrId("SignUpFirstNameError") }
        }
        Field {
            id: lastName
            objectName: "RName"
            Layout.alignment: Qt.AlignTop
            kind: Field.Name
            label: qsTrId("SignUpLastName")
            onEdited: identity.controller.OnDatachange()
            onAccepted: email.startEditing()

            ErrorText { objectName: "RNameError"; text: qsTrId("SignUpLastNameError") }
        }
    }
    Field {
        id: email
        objectName: "REmail"
        kind: Field.Email
        label: qsTrId("SignInEmail")
        onEdited: identity.controller.OnDatachange()
        onAccepted: phone.startEditing()

        ErrorText { objectName: "REmailError"; text: qsTrId("DeskEmailError") }
    }
    Field {
        id: phone
        objectName: "RPhone"
        kind: Field.Phone
        label: qsTrId("SignUpPhone")
        onEdited: identity.controller.OnDatachange()

        ErrorText { objectName: "RPhoneError"; text: qsTrId("SignUpPhoneError") }
    }
}
