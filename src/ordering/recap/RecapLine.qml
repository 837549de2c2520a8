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

    signal clicked

    objectName: name
    Layout.fillWidth: true
    implicitHeight: Math.max(opens ? Theme.tapTarget : 0, row.implicitHeight + Theme.small)
    visible: !hidden

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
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
            active: line.error
            visible: active
            sourceComponent: Badge { objectName: "Obligatoire"; text: qsTrId("RecapRequired"); tone: Tone.Danger }
        }
        Loader {
            active: line.warning
            visible: active
            sourceComponent: Badge { objectName: "Facultatif"; text: qsTrId("RecapOptional") }
        }
        Icon { visible: line.opens; glyph: "chevron_right"; color: Surface.muted }
    }
    Loader {
        anchors.fill: parent
        active: line.opens
        sourceComponent: Tappable { text: line.label || line.value; onClicked: line.clicked() }
    }
    // qmllint enable unqualified
}
