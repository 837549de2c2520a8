pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.ordering

// The frame of a PrivateStep: give it `step: controller`, its `number` from 1 to 3, and its `rows`.
Page {
    id: page

    required property PrivateStep step
    required property int number
    property alias backName: back.objectName
    property alias rows: rows.data

    signal previousClicked
    signal nextClicked

    subtitle: qsTrId("PrivateStep") + " " + number + "/3"
    leading: RouterIcon { id: back; glyph: "arrow_back"; text: qsTrId("Back") }

    content: ScrollColumn {
        stretch: true

        RowLayout {
            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    Layout.fillWidth: true
                    implicitHeight: Theme.tiny
                    radius: height / 2
                    color: index < page.number ? Theme.accent : Surface.line
                }
            }
        }
        ColumnLayout { id: rows; Layout.fillHeight: false; spacing: Theme.medium }
        Spacer {}
        NavRow {
            objectName: "PanelServicePlus"
            glyph: "support_agent"
            tone: Tone.Neutral
            text: qsTrId("HubServicePlus")
            onClicked: page.step.onClickServicePlus()
        }
    }
    footer: RowLayout {
        spacing: Theme.medium

        Button {
            objectName: "PreviousStep"
            visible: page.number > 1
            kind: Button.Secondary
            text: qsTrId("PrivatePreviousStep")
            onClicked: page.previousClicked()
        }
        Button { objectName: "NextStep"; visible: page.number < 3; text: qsTrId("PrivateNextStep"); onClicked: page.nextClicked() }
    }
}
