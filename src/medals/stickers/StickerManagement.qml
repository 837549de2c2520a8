pragma ComponentBehavior: Bound

import QtQuick
import velkcup.kit
import velkcup.medals

TilePage {
    id: page

    required property VelkUITrialCreatePastilles controller
    readonly property bool deleting: controller.mode === VelkUITrialCreatePastilles.Deleting
    readonly property bool editing: controller.mode === VelkUITrialCreatePastilles.Editing
    readonly property bool ordering: controller.mode === VelkUITrialCreatePastilles.Ordering

    component Tutorial: Popup {
        id: tutorial

        property alias silenced: box.checked

        signal boxClicked
        signal closed

        CheckBox { id: box; objectName: "NeverAgain"; checkable: false; text: qsTrId("HologramNeverAgain"); onClicked: tutorial.boxClicked() }
        Button { objectName: "Close"; text: qsTrId("OK"); onClicked: tutorial.closed() }
    }

    screen: controller
    title: qsTrId("StickersTitle")
    notReadText: qsTrId("StickersNotRead")
    privateFlow: true
    standardTabText: qsTrId("CatalogueStandard")
    ownTabText: qsTrId("StickersOwn")
    emptyName: "NoStickerText"
    emptyText: qsTrId("StickersNone")
    cellRatio: 1
    onBackClicked: controller.onClickBackPanel()

    tools: [
        IconButton {
            objectName: page.ordering ? "CanvasClasserCroix" : "CanvasClasser"
            glyph: page.ordering ? "close" : "swap_vert"
            text: qsTrId("StickersOrder")
            onClicked: page.controller.OrderCategories(!page.ordering)
        },
        IconButton {
            objectName: page.editing ? "CanvasEditCroix" : "CanvasEdit"
            glyph: page.editing ? "close" : "edit"
            text: qsTrId("StickersEdit")
            onClicked: page.editing ? page.controller.hideCateGrisee() : page.controller.showCateGrisee()
        },
        IconButton {
            objectName: page.deleting ? "CanvasPoubelleCroix" : "CanvasPoubelle"
            glyph: page.deleting ? "close" : "delete_outline"
            text: qsTrId("Delete")
            onClicked: page.deleting ? page.controller.hideCroixSuppression() : page.controller.onClickDustbin()
        }
    ]
    delegate: StickerTile {
        id: tile
        deletable: page.deleting
        onClicked: page.controller.onClickTile(recordId)
        onDeleteClicked: page.controller.OnClickSupprimerPastille(recordId)

        Rectangle { objectName: "CateGrisee"; anchors.fill: parent; anchors.margins: Theme.tiny; visible: page.editing; radius: tile.radius; color: Theme.dimmer }
        CheckBox {
            objectName: "CateClasser"
            anchors.bottom: parent.bottom
            radio: true
            Accessible.name: qsTrId("Choose")
            onClicked: page.controller.OnClickPastille(tile.recordId)
        }
    }

    Tutorial {
        objectName: "CanvasEditTuto"
        glyph: "edit"
        title: qsTrId("StickersEdit")
        text: qsTrId("StickersModeAdvice")
        silenced: !page.controller.showEditTuto
        onBoxClicked: silenced ? page.controller.hideRondOrange2() : page.controller.showRondOrange2()
        onClosed: page.controller.hideEditTuto()
    }
    Tutorial {
        objectName: "CanvasClasserTuto"
        glyph: "swap_vert"
        title: qsTrId("StickersOrder")
        text: qsTrId("StickersModeAdvice")
        silenced: !page.controller.showOrderTuto
        onBoxClicked: silenced ? page.controller.hideRondOrange() : page.controller.showRondOrange()
        onClosed: page.controller.HideClasserTuto()
    }
    MessagePopup { objectName: "CanvasDeleteTuto"; glyph: "delete_outline"; onClosed: visible = false }
}
