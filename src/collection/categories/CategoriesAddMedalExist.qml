pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit

Page {
    id: page

    required property VelkUICategoriesAddMedalExist controller

    Surface.dark: true
    title: qsTrId("CategoryFillTitle")
    leading: BackButton { onClicked: page.controller.GotoCategoriesScene() }
    actions: IconButton { objectName: "CreateCategory"; text: qsTrId("CategoryNew"); glyph: "add"; onClicked: page.controller.GotoCategoriesCreerScene() }

    content: [
        ColumnLayout {
            Layout.leftMargin: list.leftMargin
            Layout.rightMargin: list.leftMargin
            Layout.bottomMargin: Theme.tiny
            Layout.fillHeight: false
            spacing: Theme.medium

            Label { objectName: "SelectTrophyText"; color: Surface.muted; lines: 3 }
            SearchField { objectName: "searchZone"; onEdited: page.controller.SetSearchFilter() }
        },
        RowList {
            id: list
            objectName: "scrollViewObject"
            topMargin: Theme.small

            delegate: TappableCard {
                id: row

                required property string name
                required property string title
                required property string detail
                required property var picture
                required property bool loading
                required property bool ticked

                objectName: name
                text: title
                width: list.rowWidth
                padding: Theme.small
                rightPadding: Theme.large
                selected: ticked
                Accessible.role: Accessible.CheckBox
                Accessible.checked: ticked
                onClicked: page.controller.ClickTrophy(name)

                contentItem: RowLayout {
                    spacing: Theme.medium

                    Picture {
                        objectName: "ImageTrophyModel"
                        implicitWidth: 64
                        implicitHeight: 64
                        image: row.picture

                        Spinner { objectName: "LoadingCircleModel"; anchors.centerIn: parent; visible: row.loading; size: 28 }
                    }
                    TitledText { title: row.title; detail: row.detail; titleName: "TextEventModel"; detailName: "TextEventModel2"; lines: 1 }
                    Icon { objectName: "ImageCheck"; visible: row.ticked; glyph: "check_circle"; size: 28; color: Theme.accent }
                    Icon { visible: !row.ticked; glyph: "radio_button_unchecked"; size: 28; color: Surface.muted }
                }
            }
        }
    ]
    footer: BusyButton { text: qsTrId("Confirm"); onClicked: page.controller.AddTrophies(true) }

    EmptyState {
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: list.count === 0
        glyph: "search_off"
        text: qsTrId("CategoryNoTrophy")
    }
    MessagePopup {
        objectName: "NoTrophySelectedBox"
        glyph: "touch_app"
        title: qsTrId("CategoryNoChange")
        text: qsTrId("CategoryNoChangeAdvice")
        onClosed: page.controller.HideNoTrophyBox()
    }
    CategoryFailurePopup {}
}
