pragma ComponentBehavior: Bound

import QtQuick
import velkcup.medals

TilePage {
    id: page

    required property VelkUITrialCreateModel2 controller

    screen: controller
    title: qsTrId("TextPhotodeprofil_Choisissez")
    notReadText: qsTrId("ModelsNotRead")
    privateFlow: true
    tabbed: false
    cellRatio: 1.6
    onBackClicked: controller.onClickBackPanel()

    delegate: MedalTile { onClicked: page.controller.onClickSelectTrophy(recordId) }
}
