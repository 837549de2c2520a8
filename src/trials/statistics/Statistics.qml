pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.trials

Page {
    id: page

    required property VelkUICommunicate controller
    readonly property var colours: [Theme.colours.ChartInvited, Theme.colours.ChartRegistered, Theme.colours.ChartDistributed,
                                    Theme.colours.ChartDiscovered, Theme.colours.ChartShared]

    // A column of the chart: the bars numbered in `series`, stacked, under the first one's count.
    component Pillar: ColumnLayout {
        id: pillar

        required property var series
        property alias caption: caption.text
        property alias captionName: caption.objectName

        Layout.alignment: Qt.AlignBottom
        Layout.preferredWidth: 100
        spacing: 0

        Label { Layout.bottomMargin: Theme.tiny; text: page.controller.counts[pillar.series[0]] ?? ""; role: Label.Strong; centred: true }
        Repeater {
            model: pillar.series

            Rectangle {
                required property int modelData

                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 59
                implicitHeight: page.controller.bars[modelData] ?? 0
                color: page.colours[modelData]
            }
        }
        Divider {}
        Label { id: caption; Layout.topMargin: Theme.small; role: Label.Caption; centred: true; lines: 1 }
    }
    component Counter: RowLayout {
        id: counter

        required property int series
        property alias caption: caption.text
        property alias captionName: caption.objectName
        property alias valueName: value.objectName

        spacing: Theme.medium

        Rectangle { implicitWidth: 12; implicitHeight: 12; radius: 3; color: page.colours[counter.series] }
        Label { id: caption }
        Label { id: value; Layout.fillWidth: false; text: page.controller.counts[counter.series] ?? ""; role: Label.Strong }
    }

    leading: [
        BackButton { id: back; objectName: "PanelReturn"; onClicked: page.controller.retourEvenements() },
        Spinner { objectName: "loadingCircleReturn"; width: Theme.tapTarget; height: Theme.tapTarget; size: 24; visible: !back.visible }
    ]
    actions: [
        IconButton { objectName: "Refresh"; glyph: "refresh"; text: qsTrId("StatsRefresh"); onClicked: page.controller.refresh() },
        MenuIcon {}
    ]

    content: [
        TrialBandView { onPrevious: page.controller.OnClickPrevCategorie(); onNext: page.controller.OnClickNextCategorie() },
        ScrollColumn {
            margin: Theme.large
            spacing: Theme.medium

            Notice {
                objectName: "StatsNotRead"
                visible: page.controller.failure !== ""
                tone: Tone.Danger
                glyph: page.controller.failure === "lost" ? "cloud_off" : "error_outline"
                text: page.controller.failure === "lost" ? qsTrId("StatsLost") : qsTrId("StatsRefused")
            }
            Card {
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 330

                    RowLayout {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        spacing: 0

                        Pillar { series: [0]; captionName: "preinscritsHisto" }
                        Pillar { series: [1]; caption: qsTrId("TrialsParticipants") }
                        Pillar { series: [2, 3, 4]; caption: qsTrId("HubMedals") }
                    }
                    Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
                }
            }
            Card {
                Counter { series: 0; captionName: "preinscritsTxt"; valueName: "preinscrits" }
                Counter { series: 1; caption: qsTrId("StatsParticipants"); valueName: "inscrits" }
                Counter { series: 2; caption: qsTrId("StatsDistributed"); valueName: "distribuees" }
                Counter { series: 3; caption: qsTrId("StatsDiscovered"); valueName: "decouvertes" }
                Counter { series: 4; caption: qsTrId("StatsShared"); valueName: "partagees" }
            }
        }
    ]
}
