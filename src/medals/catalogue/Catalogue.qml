pragma ComponentBehavior: Bound

import QtQuick
import velkcup.frame
import velkcup.kit
import velkcup.medals

TilePage {
    id: page

    required property VelkUITrialCatalogue controller

    screen: controller
    notReadText: qsTrId("CatalogueNotRead")
    subtitle: controller.offering ? qsTrId("TextPhotodeprofil_Choisissez") : ""
    privateFlow: controller.hidesMenu
    menuName: "ImageMenuCatalogue"
    privateBackName: "ImageBackCatalogue"
    searchable: true
    tabbed: controller.hasCustomTab
    standardTabText: qsTrId("CatalogueStandard")
    ownTabText: qsTrId("CatalogueCustom")
    emptyText: controller.standardTab ? qsTrId("MedalsNothingFound") : qsTrId("CatalogueNoCustom")
    cellRatio: 1.7
    onBackClicked: controller.Return()

    filters: [
        CategoryFilterLabel { catalogue: true; visible: page.controller.standardTab && !page.controller.offering },
        Label {
            objectName: "PanelTextTrophiesLoaded"
            visible: !page.controller.standardTab && page.count > 0
            text: page.controller.customProgress
            role: Label.Caption
        },
        Spinner { visible: page.count > 0 && page.controller.loading && !page.controller.standardTab; size: 16 }
    ]
    delegate: MedalTile { bottomPadding: Theme.huge - Theme.tiny; onClicked: page.controller.onClickTile(recordId) }
    footer: Button {
        objectName: "plusButton"
        visible: !page.controller.standardTab
        glyph: "add"
        text: qsTrId("CatalogueDesign")
        onClicked: page.controller.onClickPlus()
    }

    BusyPopup { objectName: "blocLoading"; title: qsTrId("MedalsSaving") }
}
