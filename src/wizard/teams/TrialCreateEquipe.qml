import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateTeam controller

    section: controller
    menuName: "ImageMenuTrialCreateEquipe"
    privateBackName: "ImageBackTrialCreateEquipe"
    title: qsTrId("TeamsTitle")

    form: [
        Card {
            SwitchFaces {
                objectName: "teamTrial"
                nameWhenOn: "teamTrialOn"
                nameWhenOff: "teamTrialOff"
                text: qsTrId("TeamsUse")
                detail: qsTrId("TeamsUseDetail")
                onTappedOn: page.controller.onClickTeamTrialOn()
                onTappedOff: page.controller.onClickTeamTrialOff()
            }
            Divider {}
            SwitchFaces {
                objectName: "participantAccess"
                nameWhenOn: "participantAccessOn"
                nameWhenOff: "participantAccessOff"
                text: qsTrId("TeamsRequest")
                detail: qsTrId("TeamsRequestDetail")
                onTappedOn: page.controller.onClickParticipantAccessOn()
                onTappedOff: page.controller.onClickParticipantAccessOff()
            }
        },
        Field { objectName: "teamLabel"; label: qsTrId("TeamsLabel") },
        NavRow {
            objectName: "panelListeEquipes"
            glyph: "groups"
            text: qsTrId("TeamsList")
            detail: qsTrId("TeamsListDetail")
            trailing: Badge { objectName: "trialNbTeams"; tone: Tone.Neutral }
            onClicked: page.controller.onClickTeams()
        }
    ]
}
