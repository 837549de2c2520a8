pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering

Page {
    id: page

    required property RecapScreen controller

    title: qsTrId("HubRecap")
    leading: BackButton { onClicked: page.controller.OnClickBackPanel() }
    actions: Spinner { objectName: "loadingCircle"; width: Theme.tapTarget; height: Theme.tapTarget; size: 24 }

    content: ScrollColumn {
        margin: Theme.large

        Repeater {
            model: page.controller.sections

            ColumnLayout {
                id: section

                required property int index
                required property string name
                required property string title
                required property QtObject lines

                objectName: name
                spacing: Theme.medium

                SectionTitle { objectName: "Titre"; text: section.title }
                Card {
                    spacing: Theme.tiny

                    Repeater {
                        model: section.lines

                        RecapLine { onClicked: page.controller.OnPointerClick(section.index, name) }
                    }
                }
            }
        }
    }
    footer: ColumnLayout {
        objectName: "PanelResume"
        visible: false
        spacing: Theme.small

        Notice { objectName: "PanelErrors"; glyph: "error_outline"; tone: Tone.Danger }
        Notice { objectName: "PanelWarnings" }
    }
}
