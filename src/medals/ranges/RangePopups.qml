import QtQuick
import velkcup.kit
import velkcup.medals

// What a RangeList opens over its page.
Item {
    id: popups

    required property TrophyRanges ranges

    anchors.fill: parent
    z: 10

    RangePopup { chooser: popups.ranges.chooser }
    BusyPopup { objectName: "blocLoading"; title: qsTrId("MedalsSaving") }
    FailurePopup { objectName: "PanelEchec"; lostText: qsTrId("RangesNotSaved"); refusedText: qsTrId("RangesRefused"); onClosed: visible = false }
    FailurePopup { objectName: "NotRead"; text: qsTrId("RangesNotRead"); onClosed: visible = false }
}
