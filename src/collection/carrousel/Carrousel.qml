import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.frame
import velkcup.kit
import velkcup.view3d

Page {
    id: page

    required property VelkUICarrousel controller

    Surface.dark: true
    title: qsTrId("ListTitle")
    leading: MenuIcon {}
    actions: ViewSwitchIcon {
        objectName: "PanelHautdroitListTrophy"
        text: qsTrId("CarrouselShowList")
        glyph: "view_list"
        advertised: listHint.visible
    }

    content: [
        Hint {
            id: listHint
            objectName: "tutoList"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Theme.medium
            Layout.bottomMargin: Theme.small
            arrowX: width - 18
            text: qsTrId("CarrouselListHint")
        },
        CategoryFilterLabel { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.tiny; Layout.maximumWidth: 260 },
        MouseArea {
            id: stage
            objectName: "Stage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: eventName.text
            Accessible.onPressAction: page.controller.openCurrentTrophy()
            Keys.onReturnPressed: page.controller.openCurrentTrophy()
            onPressed: mouse => page.controller.touchBegan(Qt.point(mouse.x, mouse.y))
            onPositionChanged: mouse => page.controller.touchMoved(Qt.point(mouse.x, mouse.y))
            onReleased: mouse => page.controller.touchEnded(Qt.point(mouse.x, mouse.y))
            onCanceled: page.controller.touchCancelled()

            // The colours of the centre card's texts, and of the cup on a disc that stands for a picture that
            // could not be had, in the tone of the list's.
            readonly property color nameInk: Surface.text
            readonly property color placeInk: Surface.highlight
            readonly property color blankInk: blankTone.fill
            readonly property color blankMarkInk: blankTone.ink

            Tone { id: blankTone; kind: Tone.Neutral }

            Glow { anchors.centerIn: parent; width: Math.min(stage.width, stage.height) * 1.1; height: width }
            WorldView {
                objectName: "cam"
                anchors.fill: parent
                // The hint stays clear of the centre card's texts.
                anchors.bottomMargin: openHint.visible ? openHint.height + Theme.tiny : 0
            }
            Icon { id: placeholder; objectName: "DefaultTrophyImg"; anchors.centerIn: parent; glyph: "emoji_events"; size: 140; color: Surface.line }
            // An empty collection says so right under its placeholder.
            Label { objectName: "noTrophyTxt"; anchors.top: placeholder.bottom; width: parent.width; padding: Theme.wide; text: qsTrId("CarrouselEmpty"); role: Label.Heading; centred: true }
            Label { objectName: "noTrophyCatTxt"; anchors.top: placeholder.bottom; width: parent.width; padding: Theme.wide; text: qsTrId("CarrouselEmptyCategory"); role: Label.Heading; centred: true }
            Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; anchors.verticalCenterOffset: 110 }
            Hint {
                id: openHint
                objectName: "tutoApercu"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTrId("CarrouselOpenHint")
            }
        },
        Item {
            objectName: "Caption"
            Layout.fillWidth: true
            implicitHeight: 196

            RowLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width, Theme.readableWidth) - 2 * Theme.medium
                spacing: Theme.small

                IconButton {
                    objectName: "flecheGauche"
                    visible: page.controller.turnable
                    text: qsTrId("CarrouselNext")
                    glyph: "chevron_left"
                    fill: Surface.card
                    onClicked: page.controller.clickFlecheGauche()
                }
                ColumnLayout {
                    spacing: Theme.tiny

                    Label { id: eventName; objectName: "txtEvent"; role: Label.Title; centred: true; lines: 2 }
                    Label { objectName: "txtEpreuve"; visible: text !== ""; color: Surface.muted; centred: true; lines: 1 }
                    Label { objectName: "txtUser"; role: Label.Strong; color: Surface.highlight; centred: true; lines: 2 }
                    Badge { objectName: "logoOfficiel"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.tiny; glyph: "verified"; text: qsTrId("ListOfficial") }
                }
                IconButton {
                    objectName: "flecheDroite"
                    visible: page.controller.turnable
                    text: qsTrId("CarrouselPrevious")
                    glyph: "chevron_right"
                    fill: Surface.card
                    onClicked: page.controller.clickFlecheDroite()
                }
            }
        }
    ]

    CollectionPopups { controller: page.controller; dimmed: false }
}
