pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUIMedalList controller

    title: qsTrId("RecoverListTitle")
    leading: BackButton { onClicked: page.controller.OnClickBack() }

    content: [
        SearchField {
            objectName: "SearchField"
            Layout.margins: list.leftMargin
            Layout.topMargin: Theme.large
            Layout.bottomMargin: Theme.tiny
            placeholder: qsTrId("RecoverListHint")
            onEdited: text => page.controller.Search(text)
        },
        RowList {
            id: list
            objectName: "ScrollContent"

            delegate: NavRow {
                id: row

                required property string resultId
                required property string name
                required property string team
                required property string number

                objectName: resultId
                width: list.rowWidth
                glyph: team === "" ? "person_outline" : "people_outline"
                text: name
                detail: team
                trailing: Badge { objectName: "Numero"; visible: text !== ""; text: row.number; tone: Tone.Neutral }
                onClicked: page.controller.OnClickResult(resultId)
            }
        }
    ]

    Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
    EmptyState {
        objectName: "NoResultsText"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: false
        glyph: "search_off"
    }
    NotRead {
        objectName: "ResultsNotRead"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        read: page.controller.read
        text: qsTrId("RecoverResultsNotRead")
    }
    ClaimPopup { onConfirmed: page.controller.OnClickConfirm(); onCancelled: page.controller.OnClickCancel() }
}
