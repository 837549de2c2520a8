import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.medals
import velkcup.trials

Page {
    id: page

    required property VelkUITrialUserMedals controller

    leading: [
        BackButton { objectName: "imageRetour"; visible: !spinner.visible; onClicked: page.controller.retourEvenements() },
        Spinner { id: spinner; objectName: "loadingCircle"; width: Theme.tapTarget; height: width; size: 22; visible: false }
    ]
    actions: MenuIcon {}

    content: [
        TrialBandView {
            onPrevious: page.controller.OnClickPreviousSubTrial()
            onNext: page.controller.OnClickNextSubTrial()

            TrialTabs {
                current: TrialTabs.Medals
                onParticipantsClicked: page.controller.GotoParticipants()
                onResultsClicked: page.controller.GotoScores()
            }
        },
        SectionTitle { objectName: "TrophyCount"; Layout.leftMargin: list.leftMargin; Layout.topMargin: Theme.large; Layout.bottomMargin: Theme.tiny },
        RangeList { id: list; topMargin: Theme.tiny; ranges: page.controller.ranges }
    ]

    RangePopups { ranges: page.controller.ranges }
}
