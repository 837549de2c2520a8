pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUIIdentification controller

    component Key: TappableCard {
        id: key

        property string glyph

        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.controlHeight
        padding: 0

        contentItem: Item {
            Label { anchors.centerIn: parent; visible: key.glyph === ""; text: key.text; role: Label.Title; lines: 1 }
            Icon { anchors.centerIn: parent; glyph: key.glyph }
        }
    }

    title: qsTrId("StartWithCode")
    leading: BackButton { onClicked: page.controller.ButtonBack() }

    content: ScrollColumn {
        stretch: true
        spacing: Theme.medium

        TitledText { titleRole: Label.Heading; title: qsTrId("CodeTyped"); detail: qsTrId("CodeTypedAdvice") }
        RowLayout {
            spacing: Theme.small

            CodeField {
                objectName: "inputCode"
                onEdited: incorrect.visible = false
                onAccepted: page.controller.onClickJeParticipe()

                CodeError { id: incorrect; objectName: "panelCodeIncorrect" }
            }
            Button {
                objectName: "ButtonJeParticipe"
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: Theme.controlHeight
                compact: true
                text: qsTrId("CodeSubmit")
                onClicked: page.controller.onClickJeParticipe()
            }
        }
        // The keypad stays within the thumb's reach; the gap above it says that the two codes are alternatives.
        Spacer {}
        RowLayout {
            spacing: Theme.medium

            Divider {}
            Label { Layout.fillWidth: false; text: qsTrId("CodeOr"); role: Label.Overline }
            Divider {}
        }
        Spacer {}
        TitledText { titleRole: Label.Heading; title: qsTrId("CodeKeypad"); detail: qsTrId("CodeKeypadAdvice") }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            radius: Theme.radius
            color: Surface.wash

            Label {
                id: display
                objectName: "txtCode"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.controlHeight
                role: Label.Display
                centred: true
                lines: 1
                elide: Text.ElideLeft
            }
            Label {
                anchors.centerIn: parent
                visible: display.visible && display.text === ""
                text: "•••• - A••"
                role: Label.Display
                color: Surface.muted
                opacity: 0.5
                Accessible.ignored: true
            }
            Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
            IconButton {
                objectName: "KeyCancel"
                anchors.right: parent.right
                anchors.rightMargin: Theme.small
                anchors.verticalCenter: parent.verticalCenter
                glyph: "close"
                color: Surface.muted
                text: qsTrId("Cancel")
                onClicked: page.controller.OnAnnuleNumber()
            }
        }
        GridLayout {
            columns: 3
            rowSpacing: Theme.small
            columnSpacing: Theme.small

            Repeater {
                model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0]

                Key {
                    required property int modelData

                    objectName: "Key" + text
                    text: modelData === 11 ? "A" : modelData
                    onClicked: page.controller.OnClickNumber(modelData)
                }
            }
            Key { objectName: "KeyDelete"; glyph: "backspace"; text: qsTrId("Clear"); onClicked: page.controller.OnEffaceNumber() }
        }
        Button {
            objectName: "CodeOublie"
            kind: Button.Quiet
            text: qsTrId("SignInForgottenCode")
            onClicked: page.controller.CodeOublie()
        }
    }

    FailurePopup {
        objectName: "NoConnexionDialogBox"
        title: qsTrId("SignInFailed")
        refusedText: qsTrId("SignInRefused")
        onClosed: page.controller.hideNoConnexionDialogBox()
    }
}
