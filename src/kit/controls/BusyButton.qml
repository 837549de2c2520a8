import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A button and the spinner that takes its place while its work runs (see VelkUIHelp::ToggleOKLoader).
Item {
    id: pair

    property alias text: button.text
    property alias glyph: button.glyph
    property alias kind: button.kind
    property alias buttonName: button.objectName
    // Off shows the button as unavailable, which switching off the pair would not.
    property alias buttonEnabled: button.available
    property alias spinnerName: spinner.objectName
    readonly property alias busy: spinner.visible

    signal clicked

    Layout.fillWidth: true
    implicitHeight: button.implicitHeight

    Button {
        id: button
        objectName: "BoutonOK"
        anchors.fill: parent
        visible: !spinner.visible
        text: qsTrId("OK")
        onClicked: pair.clicked()
    }
    Spinner { id: spinner; objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
}
