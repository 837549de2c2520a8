import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

// The three pages of a trial. A tap on the current one does nothing.
Tabs {
    id: bar

    enum Page { Participants, Results, Medals }

    required property int current

    signal participantsClicked
    signal resultsClicked
    signal medalsClicked

    objectName: "PanelBoutons"

    Tab {
        objectName: "ButtonParticipants"
        Layout.preferredWidth: 130
        text: qsTrId("TrialsParticipants")
        checked: bar.current === TrialTabs.Participants
        onClicked: if (!checked) bar.participantsClicked()
    }
    Tab {
        objectName: "ButtonResultats"
        Layout.preferredWidth: 120
        text: qsTrId("BoutonResultats_Resultats")
        checked: bar.current === TrialTabs.Results
        onClicked: if (!checked) bar.resultsClicked()
    }
    Tab {
        objectName: "PanelMedailles"
        Layout.preferredWidth: 85
        text: qsTrId("HubMedals")
        checked: bar.current === TrialTabs.Medals
        onClicked: if (!checked) bar.medalsClicked()
    }
}
