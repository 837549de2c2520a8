import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.trials
import velkcup.wizard

// The frame of a TrialScreen: give it `screen: controller`, the `tools` above the list and a `delegate`.
WizardPage {
    id: page

    required property TrialScreen screen
    property bool resultsTab: false
    property alias tools: tools.data
    property alias delegate: list.delegate
    readonly property alias list: list
    // The trial on show, its races or its rows are on their way.
    readonly property alias busy: spinner.visible

    privateFlow: screen.privateFlow
    onBackClicked: screen.retourEvenements()
    actions: SearchToggle { screen: page.screen }

    content: [
        TrialBandView {
            onPrevious: page.screen.OnClickPrevCategorie()
            onNext: page.screen.OnClickNextCategorie()

            TrialTabs {
                visible: !page.privateFlow
                current: page.resultsTab ? TrialTabs.Results : TrialTabs.Participants
                onParticipantsClicked: page.screen.GotoParticipants()
                onResultsClicked: page.screen.GotoScores()
                onMedalsClicked: page.screen.GotoMedal()
            }
        },
        SearchBar { screen: page.screen },
        ColumnLayout {
            id: tools
            Layout.fillHeight: false
            Layout.leftMargin: list.leftMargin
            Layout.rightMargin: list.leftMargin
            Layout.topMargin: Theme.small
            spacing: Theme.small

            RowLayout {
                objectName: "PanelNbreParticipants"
                Layout.topMargin: Theme.tiny
                visible: false

                Label { objectName: "participants"; text: qsTrId("participants_NombreDeParticipants:"); role: Label.Caption }
                Badge { objectName: "ParticipantsCount"; tone: Tone.Neutral }
            }
            // The lines shown are not all there are.
            NotRead {
                objectName: "TrialNotReadWhole"
                visible: page.screen.read.failed && list.count > 0
                read: page.screen.read
                brief: true
                text: notRead.text
            }
        },
        RowList { id: list; objectName: "scrollViewObject"; topMargin: Theme.tiny }
    ]

    EmptyState {
        objectName: "NoParticipant"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: false
        glyph: "people_outline"
    }
    NotRead {
        id: notRead
        objectName: "TrialNotRead"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: page.screen.read.failed && list.count === 0
        read: page.screen.read
    }
    Spinner { id: spinner; objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
    NotPublicPopup { onClosed: page.screen.hidePanelBloc() }
}
