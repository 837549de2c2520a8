import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateEpreuveInscription controller

    component Faces: SwitchFaces {
        nameWhenOn: objectName + "On"
        nameWhenOff: objectName + "Off"
    }
    component FreeField: Card {
        id: card

        required property int number

        signal usedOn
        signal usedOff
        signal askedOn
        signal askedOff

        spacing: Theme.tiny

        Faces {
            objectName: "info" + card.number
            text: qsTrId("FieldsFree") + " " + card.number
            onTappedOn: card.usedOn()
            onTappedOff: card.usedOff()
        }
        Faces {
            objectName: "info" + card.number + "Requested"
            text: qsTrId("FieldsAsked")
            onTappedOn: card.askedOn()
            onTappedOff: card.askedOff()
        }
        Field { objectName: "info" + card.number + "Label"; placeholder: qsTrId("FieldsFreeHint") }
    }

    section: controller
    subtitle: qsTrId("TrialRegistrations")

    form: [
        Card {
            spacing: Theme.tiny

            Faces {
                objectName: "bib"
                text: qsTrId("FieldsBib")
                onTappedOn: page.controller.onClickBibOn()
                onTappedOff: page.controller.onClickBibOff()
            }
            Faces {
                objectName: "bibRequested"
                text: qsTrId("FieldsAsked")
                onTappedOn: page.controller.onClickBibRequestedOn()
                onTappedOff: page.controller.onClickBibRequestedOff()
            }
        },
        FreeField {
            number: 1
            onUsedOn: page.controller.onClickinfo1On()
            onUsedOff: page.controller.onClickInfo1Off()
            onAskedOn: page.controller.onClickinfo1RequestedOn()
            onAskedOff: page.controller.onClickInfo1RequestedOff()
        },
        FreeField {
            number: 2
            onUsedOn: page.controller.onClickinfo2On()
            onUsedOff: page.controller.onClickInfo2Off()
            onAskedOn: page.controller.onClickinfo2RequestedOn()
            onAskedOff: page.controller.onClickInfo2RequestedOff()
        }
    ]
}
