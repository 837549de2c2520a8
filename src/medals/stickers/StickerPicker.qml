pragma ComponentBehavior: Bound

import QtQuick
import velkcup.kit
import velkcup.medals

TilePage {
    id: page

    required property VelkUITrialCreatePastilles2 controller

    screen: controller
    title: qsTrId("StickersTitle")
    notReadText: qsTrId("StickersNotRead")
    privateFlow: true
    searchable: controller.standardTab
    standardTabText: qsTrId("CatalogueStandard")
    ownTabText: qsTrId("StickersOwn")
    emptyText: controller.standardTab ? qsTrId("MedalsNothingFound") : qsTrId("StickersNoneOwn")
    onBackClicked: controller.Return()

    tools: IconButton {
        objectName: "dustbin"
        visible: !page.controller.standardTab
        glyph: page.controller.deleting ? "close" : "delete_outline"
        text: page.controller.deleting ? qsTrId("Cancel") : qsTrId("Delete")
        onClicked: page.controller.onClickDustbin()
    }
    delegate: StickerTile {
        deletable: page.controller.deleting
        onClicked: page.controller.onClickSelectSticker(recordId)
        onDeleteClicked: page.controller.OnClickSupprimerPastille(recordId)
    }
    footer: Button {
        objectName: "plusButton"
        visible: !page.controller.standardTab
        glyph: "add_a_photo"
        text: qsTrId("StickersAdd")
        onClicked: page.controller.onClickPlus()
    }

    FailurePopup { objectName: "PanelEchecSuppression"; text: qsTrId("StickersNotDeleted"); onClosed: visible = false }
}
