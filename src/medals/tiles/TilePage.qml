import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.medals
import velkcup.trials
import velkcup.wizard

// The frame of a TileScreen: give it `screen: controller` and a MedalTile as its `delegate`.
WizardPage {
    id: page

    required property TileScreen screen
    property alias delegate: grid.delegate
    property alias cellRatio: grid.cellRatio
    readonly property alias count: grid.count
    property alias tabbed: tabs.visible
    property bool searchable: false
    property alias standardTabText: standardTab.text
    property alias ownTabText: ownTab.text
    // Beside the magnifier, and under the tabs.
    property alias tools: tools.data
    property alias filters: filters.data
    property alias emptyName: empty.objectName
    property string emptyText: qsTrId("MedalsNothingFound")
    // What an empty grid says when its read failed.
    required property string notReadText

    Surface.dark: true

    actions: [
        Row { id: tools },
        SearchToggle { screen: page.screen; visible: page.searchable }
    ]

    content: [
        ColumnLayout {
            Layout.leftMargin: Theme.large
            Layout.rightMargin: Theme.large
            Layout.bottomMargin: Theme.tiny
            Layout.fillHeight: false
            spacing: Theme.small

            Tabs {
                id: tabs
                objectName: "panelBoutons"

                Tab {
                    id: standardTab
                    objectName: checked ? "panelStandardOn" : "panelStandardOff"
                    checked: page.screen.standardTab
                    onClicked: page.screen.onClickStandard()
                }
                Tab {
                    id: ownTab
                    objectName: checked ? "panelPersoOn" : "panelPersoOff"
                    checked: !page.screen.standardTab
                    onClicked: page.screen.onClickPerso()
                }
            }
            SearchBar { Layout.margins: 0; Layout.topMargin: 0; screen: page.screen; visible: page.searchable && page.screen.searching }
            RowLayout { id: filters; spacing: Theme.small }
        },
        TileGrid { id: grid; objectName: "scrollViewObject" },
        // The pages before the one that failed stay: the rest is read again from under the grid.
        NotRead {
            objectName: "TilesNotReadWhole"
            Layout.fillHeight: false
            Layout.margins: Theme.large
            Layout.topMargin: Theme.small
            visible: grid.count > 0 && page.screen.read.failed && !page.screen.loading
            read: page.screen.read
            brief: true
            text: qsTrId("MedalsNotReadWhole")
        }
    ]

    Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: grid.count === 0 && page.screen.loading }
    EmptyState {
        id: empty
        objectName: "noMedal"
        anchors.centerIn: parent
        width: Math.min(page.width, Theme.readableWidth) - 2 * Theme.huge
        visible: grid.count === 0 && !page.screen.loading && !page.screen.read.failed
        glyph: "military_tech"
        text: page.emptyText
    }
    NotRead {
        objectName: "TilesNotRead"
        anchors.centerIn: parent
        width: Math.min(page.width, Theme.readableWidth) - 2 * Theme.huge
        visible: grid.count === 0 && !page.screen.loading && page.screen.read.failed
        read: page.screen.read
        text: page.notReadText
    }
    FailurePopup { objectName: "NotRead"; text: qsTrId("MedalsNotRead"); onClosed: visible = false }
}
