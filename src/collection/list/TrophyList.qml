pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUITrophyList controller

    Surface.dark: true
    title: qsTrId("ListTitle")
    header.subtitleName: "IndicateurAPIVersion"
    leading: MenuIcon {}
    actions: [
        IconButton {
            objectName: "HideMode"
            text: qsTrId("ListHideMode")
            glyph: "visibility_off"
            color: page.controller.hiding ? Theme.accent : Surface.text
            onClicked: page.controller.OnClickHideTrophies()
        },
        RouterIcon {
            objectName: page.controller.deleting ? "PanelHautDroitPoubelleCroix" : "PanelHautDroitPoubelle"
            text: page.controller.deleting ? qsTrId("Close") : qsTrId("Delete")
            glyph: page.controller.deleting ? "close" : "delete_outline"
        },
        ViewSwitchIcon {
            objectName: "ImageCarrousel"
            text: qsTrId("ListShowCarrousel")
            glyph: "view_carousel"
            advertised: hint.visible
        }
    ]

    content: [
        Hint {
            id: hint
            objectName: "tutoCar"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Theme.medium
            Layout.bottomMargin: Theme.small
            visible: false
            arrowX: width - 18
            text: qsTrId("ListCarrouselHint")
        },
        RowLayout {
            Layout.leftMargin: list.leftMargin
            Layout.rightMargin: list.leftMargin
            Layout.topMargin: Theme.tiny
            Layout.bottomMargin: Theme.tiny
            spacing: Theme.small

            SearchField { objectName: "searchZone"; onEdited: page.controller.SetSearchFilter() }
            CategoryFilterLabel {}
        },
        RowList {
            id: list
            objectName: "scrollViewObject"
            topMargin: Theme.small

            delegate: TrophyRow {
                width: list.rowWidth
                deleting: page.controller.deleting
                hiding: page.controller.hiding
                onHideClicked: page.controller.OnClickHideResult(resultId)
            }
        },
        Tappable {
            objectName: "SponsorParent"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.small
            implicitWidth: Math.min(list.rowWidth, 382)
            implicitHeight: implicitWidth / 3.62
            visible: banners.count > 0
            text: page.controller.bannerWords || qsTrId("ListBanner")
            onClicked: page.controller.ClicPubBanner()
            contentItem: Item {
                objectName: "ImageSponsor"
                // Each banner is drawn once, in its own item: the rotation only shows another.
                Repeater {
                    id: banners
                    model: page.controller.banners
                    Picture {
                        required property int index
                        required property var picture
                        anchors.fill: parent
                        visible: index === page.controller.bannerShown
                        image: picture
                        crop: true
                        radius: Theme.radius
                    }
                }
            }
        }
    ]

    EmptyState {
        id: empty
        objectName: "EmptyCollection"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        glyph: "emoji_events"
        title: qsTrId("ListEmpty")
        text: qsTrId("ListEmptyAdvice")
    }
    EmptyState {
        anchors.centerIn: parent
        width: empty.width
        visible: list.count === 0 && !empty.visible
        glyph: "search_off"
        text: qsTrId("ListNoMatch")
    }

    ConfirmPopup {
        objectName: "PanelSupressTrophy"
        destructive: true
        title: qsTrId("ListDeleteQuestion")
        textName: "txtEventNameToSuppress"
        onConfirmed: page.controller.OnConfirmDeleteTrophy()
        onCancelled: page.controller.OnAnnuleDeleteTrophy()
    }
    FailurePopup { objectName: "NotDeleted"; text: qsTrId("ListNotDeleted"); onClosed: visible = false }
    FailurePopup { objectName: "NotHidden"; text: qsTrId("ListNotHidden"); onClosed: visible = false }
    ConfirmPopup {
        objectName: "BlocHideTrophy"
        glyph: "visibility_off"
        title: qsTrId("ListHideQuestion")
        textName: "TxtName"
        confirmText: qsTrId("Hide")
        onConfirmed: page.controller.ToggleHideResult()
        onCancelled: page.controller.OnClickCancelHideTrophy()
    }
    CollectionPopups { controller: page.controller }
}
