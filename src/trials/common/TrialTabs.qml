import QtQuick
import velkcup.kit
import velkcup.trials

// The three pages of a trial. A tap on the current one does nothing. The current one's label holds a count,
// of thousands at times.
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
        text: qsTrId("TrialsParticipants")
        checked: bar.current === TrialTabs.Participants
        onClicked: if (!checked) bar.participantsClicked()
    }
    Tab {
        objectName: "ButtonResultats"
        text: qsTrId("BoutonResultats_Resultats")
        checked: bar.current === TrialTabs.Results
        onClicked: if (!checked) bar.resultsClicked()
    }
    Tab {
        objectName: "PanelMedailles"
        text: qsTrId("HubMedals")
        checked: bar.current === TrialTabs.Medals
        onClicked: if (!checked) bar.medalsClicked()
    }
}
