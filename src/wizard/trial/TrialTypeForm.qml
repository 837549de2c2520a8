import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The objects of a TrialTypePicker; its page also needs a FormatPopup.
ColumnLayout {
    id: form

    // Whether a type may have no result at all.
    property bool offerNoResult: true

    signal formatEntered(string text)

    spacing: Theme.medium

    Choice {
        id: type
        objectName: "dropdownTrialType"
        label: qsTrId("TypeLabel")
        firstIsPrompt: true
        onChosen: index => {
            resultKind.index = 0;
            if (index !== 0)
                typeError.visible = false;
        }

        ErrorText { id: typeError; objectName: "TrialTypeError"; text: qsTrId("TypeMissing") }
    }
    FailureText {
        objectName: "TypesNotRead"
        Layout.fillWidth: true
        lostText: qsTrId("TypesNotReadLost")
        refusedText: qsTrId("TypesNotReadRefused")
    }
    Card {
        objectName: "PanelInfoTypeEpreuve"
        visible: type.index === 1

        Field {
            objectName: "trialTypeName"
            label: qsTrId("TypeName")

            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("TypeNameMissing") }
        }
        Choice {
            id: resultKind
            objectName: "dropdownResultType"
            label: qsTrId("TypeRanking")
            options: [qsTrId("TypeByPlace"), qsTrId("TypeByScore")].concat(form.offerNoResult ? [qsTrId("TypeNoResult")] : [])
        }
        Choice {
            objectName: "dropdownWinCondition"
            visible: resultKind.index === 1
            label: qsTrId("TypeWinner")
            options: [qsTrId("TypeHighestWins"), qsTrId("TypeLowestWins")]
        }
        GridLayout {
            objectName: "PanelResultFormat"
            visible: resultKind.index === 1
            columns: 2
            columnSpacing: Theme.medium
            rowSpacing: Theme.medium

            Field {
                objectName: "trialResultFormat"
                Layout.columnSpan: 2
                label: qsTrId("TypeFormat")
                placeholder: qsTrId("TypeFormatHint")
                onEditingEnded: form.formatEntered(text)

                ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("TypeFormatWrong") }
            }
            Field { objectName: "trialPrefix"; label: qsTrId("TypePrefix") }
            Field { objectName: "trialSuffix"; label: qsTrId("TypeSuffix"); placeholder: "pts" }
        }
    }
}
