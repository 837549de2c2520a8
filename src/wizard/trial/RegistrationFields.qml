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

        spacing: Theme.tiny

        Faces {
            objectName: "info" + card.number
            text: qsTrId("FieldsFree") + " " + card.number
            onClicked: page.controller.setInfoUsed(card.number, !checked)
        }
        Faces {
            objectName: "info" + card.number + "Requested"
            text: qsTrId("FieldsAsked")
            onClicked: page.controller.setInfoRequired(card.number, !checked)
        }
        Field { objectName: "info" + card.number + "Label"; placeholder: qsTrId("FieldsFreeHint") }
    }

    section: controller
    subtitle: qsTrId("TrialRegistrations")

    form: [
        Card {
            spacing: Theme.tiny

            Faces { objectName: "bib"; text: qsTrId("FieldsBib"); onClicked: page.controller.setBib(!checked) }
            Faces { objectName: "bibRequested"; text: qsTrId("FieldsAsked"); onClicked: page.controller.setBib(!checked) }
        },
        FreeField { number: 1 },
        FreeField { number: 2 }
    ]
}
