import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

// The three pages of a trial. A tap on the current one does nothing. Each takes room after its label, which
// may hold a count of thousands.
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
        Layout.preferredWidth: implicitWidth
        text: qsTrId("TrialsParticipants")
        checked: bar.current === TrialTabs.Participants
        onClicked: if (!checked) bar.participantsClicked()
    }
    Tab {
        objectName: "ButtonResultats"
        Layout.preferredWidth: implicitWidth
        text: qsTrId("BoutonResultats_Resultats")
        checked: bar.current === TrialTabs.Results
        onClicked: if (!checked) bar.resultsClicked()
    }
    Tab {
        objectName: "PanelMedailles"
        Layout.preferredWidth: implicitWidth
        text: qsTrId("HubMedals")
        checked: bar.current === TrialTabs.Medals
        onClicked: if (!checked) bar.medalsClicked()
    }
}
