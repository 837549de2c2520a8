import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.medals

Popup {
    id: popup

    required property RangeChooser chooser

    component Circle: CheckBox {
        required property int line
        required property RangeChooser chooser

        objectName: "Cercle" + line
        radio: true
        checked: chooser.rankLine === line
        onClicked: chooser.SelectCircle(line)
    }
    component Place: Field {
        // Keeps a wizard section from taking it for one of its own inputs.
        readonly property string tag: "NotSaved"

        Layout.fillWidth: false
        Layout.preferredWidth: 68
        boxHeight: Theme.tapTarget
        kind: Field.Digits
        maximumLength: 6
        alignment: TextInput.AlignHCenter
    }
    component Words: Label { role: Label.Caption; color: Surface.text }

    objectName: "PanelChooseRank"
    title: qsTrId("RangesQuestion")

    RowLayout {
        spacing: Theme.tiny

        Circle { line: 1; chooser: popup.chooser; Accessible.name: qsTrId("RangesOnePlace") }
        Place { objectName: "InputField1"; onEdited: text => popup.chooser.OnRankingChange1(text) }
        Words { objectName: "eme1" }
    }
    RowLayout {
        spacing: Theme.tiny

        Circle { line: 2; chooser: popup.chooser; Accessible.name: qsTrId("RangesBetween") }
        Place {
            objectName: "InputField2a"
            onEdited: text => popup.chooser.OnRankingChange2a(text)

            ErrorText { id: fault; objectName: "PanelRank2aIncorrect"; height: 0 }
        }
        Words { objectName: "eme2a"; Layout.maximumWidth: Math.ceil(implicitWidth) }
        Place {
            objectName: "InputField2b"
            onEdited: text => popup.chooser.OnRankingChange2b(text)

            ErrorText { objectName: "PanelRank2bIncorrect"; height: 0 }
        }
        Words { objectName: "eme2b"; Layout.minimumWidth: 28 }
    }
    Label { visible: fault.visible; text: qsTrId("RangesUnordered"); role: Label.Caption; color: Surface.alert; centred: true }
    RowLayout {
        spacing: Theme.tiny

        Circle { line: 3; chooser: popup.chooser; Accessible.name: qsTrId("RangesFromPlace") }
        Place { objectName: "InputField3"; onEdited: text => popup.chooser.OnRankingChange3(text) }
        Words { objectName: "eme3" }
    }
    Circle { line: 4; chooser: popup.chooser; leftPadding: 10; text: qsTrId("RangesEverybody") }
    Button { objectName: "Confirm"; text: qsTrId("Confirm"); onClicked: popup.chooser.ConfirmRank() }
    Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: popup.chooser.CancelChooseRank() }
}
