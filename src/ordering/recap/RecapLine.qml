import QtQuick
import QtQuick.Layouts
import velkcup.kit

Item {
    id: line

    required property string name
    required property string label
    required property string value
    required property string glyph
    required property var picture
    required property bool hidden
    required property bool error
    required property bool warning
    required property bool opens

    readonly property int chevronSize: 24

    signal clicked

    objectName: name
    Layout.fillWidth: true
    implicitHeight: Math.max(opens ? Theme.tapTarget : 0, row.implicitHeight + Theme.small)
    visible: !hidden

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        // Leaves room for the chevron, which is made with the tap area.
        width: parent.width - (line.opens ? line.chevronSize + row.spacing : 0)
        spacing: Theme.small

        // Bound components cannot be made by a Loader in Qt 6.4, so the parts below reach the line by its id.
        // qmllint disable unqualified
        Loader {
            Layout.rightMargin: Theme.tiny
            active: line.glyph !== ""
            visible: active
            sourceComponent: Avatar { glyph: line.glyph; image: line.picture; size: 48; radius: Theme.small }
        }
        ColumnLayout {
            spacing: 0

            Label { visible: text !== ""; text: line.label; role: line.value === "" ? Label.Body : Label.Caption }
            Label { objectName: "Text"; visible: text !== ""; text: line.value }
        }
        // A recap has many lines, which few of them need: made only where they show, they open it sooner.
        Loader {
            active: line.error || line.warning
            visible: active
            sourceComponent: Badge {
                objectName: line.error ? "Obligatoire" : "Facultatif"
                text: line.error ? qsTrId("RecapRequired") : qsTrId("RecapOptional")
                tone: line.error ? Tone.Danger : Tone.Accent
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: line.opens
        sourceComponent: Tappable {
            text: line.label || line.value
            onClicked: line.clicked()

            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: line.chevronSize
                glyph: "chevron_right"
                color: Surface.muted
            }
        }
    }
    // qmllint enable unqualified
}
