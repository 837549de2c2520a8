import QtQuick
import QtQuick.Layouts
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

    privateFlow: screen.privateFlow
    onBackClicked: screen.retourEvenements()
    actions: SearchToggle { screen: page.screen }

    content: [
        TrialBandView {
            onPrevious: page.screen.OnClickPrevCategorie()
            onNext: page.screen.OnClickNextCategorie()

            Tabs {
                objectName: "PanelBoutons"
                visible: !page.privateFlow

                Tab {
                    objectName: "ButtonParticipants"
                    Layout.preferredWidth: 130
                    text: qsTrId("TrialsParticipants")
                    checked: !page.resultsTab
                    onClicked: if (!checked) page.screen.GotoParticipants()
                }
                Tab {
                    objectName: "ButtonResultats"
                    Layout.preferredWidth: 120
                    text: qsTrId("BoutonResultats_Resultats")
                    checked: page.resultsTab
                    onClicked: if (!checked) page.screen.GotoScores()
                }
                Tab {
                    objectName: "PanelMedailles"
                    Layout.preferredWidth: 85
                    text: qsTrId("HubMedals")
                    onClicked: page.screen.GotoMedal()
                }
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
    Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
    NotPublicPopup { onClosed: page.screen.hidePanelBloc() }
}
