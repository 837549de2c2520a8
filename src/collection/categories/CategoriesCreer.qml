pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit

Page {
    id: page

    required property VelkUICategoriesCreer controller

    Surface.dark: true
    title: qsTrId("CategoryNew")
    header.subtitleName: "ChooseText"
    leading: BackButton { onClicked: page.controller.Cancel() }

    content: [
        SearchField {
            objectName: "searchZone"
            Layout.margins: Theme.large
            Layout.topMargin: Theme.tiny
            Layout.bottomMargin: Theme.tiny
            onEdited: page.controller.SetSearchFilter()
        },
        TileGrid {
            id: grid
            objectName: "scrollViewObject"

            delegate: CategoryTile { objectName: name; onClicked: page.controller.AddCategory(categoryId) }
        }
    ]

    Spinner { id: spinner; objectName: "loadingCircle"; anchors.centerIn: parent }
    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.huge
        visible: grid.count === 0 && !spinner.visible
        glyph: "search_off"
        text: qsTrId("CategoryNoMatch")
    }
    CategoryFailurePopup {}
}
