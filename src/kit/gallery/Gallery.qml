pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit

Page {
    id: page

    required property KitGallery controller
    property int tab: 0

    title: "Kit"
    subtitle: "Every component, on paper and on the stage"
    leading: Logo { size: Theme.tapTarget; scale: 0.7 }
    actions: IconButton {
        objectName: "Invert"
        text: "Invert"
        glyph: "contrast"
        onClicked: page.Surface.dark = !page.Surface.dark
    }

    content: [
        Tabs {
            Layout.margins: Theme.large
            Layout.bottomMargin: 0

            Repeater {
                model: ["Inputs", "Pieces", "List", "Grid"]

                Tab {
                    required property int index
                    required property string modelData

                    objectName: modelData
                    text: modelData
                    checked: page.tab === index
                    onClicked: page.tab = index
                }
            }
        },
        ScrollColumn {
            visible: page.tab === 0

            Field { objectName: "Name"; label: "Name"; placeholder: "Camille"; onEdited: text => echo.text = text }
            Field {
                label: "E-mail"
                kind: Field.Email
                glyph: "mail_outline"
                text: "camille@"

                ErrorText { visible: true; text: "This address is not valid." }
            }
            RowLayout {
                spacing: Theme.medium

                DateField { objectName: "Date"; Layout.preferredWidth: 210; label: "Date"; onEdited: text => echo.text = text }
                ClockField { Layout.preferredWidth: 140; label: "Time"; text: "0930" }
            }
            Choice {
                objectName: "Distance"
                label: "Distance"
                options: Array.from({ length: 42 }, (_, index) => (index + 1) + " km")
                onChosen: echo.text = text
            }
            TextBox { objectName: "Notes"; label: "Notes"; placeholder: "Anything else?"; onEdited: text => echo.text = text }
            Switch { text: "Public event"; detail: "Anyone can find it."; checked: true }
            CheckBox { text: "I accept the terms"; checked: true }
            CheckBox { text: "By place"; radio: true }
            Label { id: echo; objectName: "Echo"; role: Label.Caption }
        },
        ScrollColumn {
            visible: page.tab === 1

            SectionTitle { text: "Buttons and popups" }
            RowLayout {
                Button { objectName: "Ask"; text: "Ask"; glyph: "help_outline"; onClicked: question.visible = true }
                Button { objectName: "Fail"; text: "Fail"; kind: Button.Secondary; onClicked: failure.visible = true }
                Button { text: "Quiet"; kind: Button.Quiet; compact: true; available: false }
            }
            NavRow { glyph: "event"; text: "Dates"; detail: "12/06/2027"; trailing: Badge { text: "2"; tone: Tone.Danger } }
            Card {
                RowLayout {
                    spacing: Theme.medium

                    Avatar {}
                    TitledText { title: "Camille Martin"; detail: "Trail des Crêtes ▼" }
                    Badge { text: "Official"; glyph: "verified"; tone: Tone.Success }
                }
            }
            Notice { text: "Results stay private until the trophies are distributed." }
            RowLayout {
                Hint { text: "Tap a trophy to turn it" }
                Spinner { Layout.fillWidth: true }
            }
            EmptyState { glyph: "emoji_events"; title: "Nothing yet"; text: "Your trophies will appear here." }
            EmptyState {
                glyph: "cloud_off"
                text: "The events could not be read."

                ReadAgainButton {}
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 88
                radius: Theme.radius
                color: Theme.accentLight
                clip: true

                Shade { anchors.fill: over; anchors.margins: -(Theme.small + feather); ink: over.color }
                Label { id: over; anchors.centerIn: parent; Surface.dark: true; text: "Text over a light picture"; role: Label.Heading }
            }
        },
        SearchField {
            objectName: "Search"
            Layout.margins: Theme.large
            Layout.bottomMargin: 0
            visible: page.tab >= 2
            onEdited: text => page.controller.search(text)
        },
        RowList {
            id: list
            objectName: "Rows"
            visible: page.tab === 2

            delegate: NavRow {
                required property int number

                objectName: "Row" + number
                width: list.rowWidth
                glyph: "directions_run"
                text: "Runner " + number
                onClicked: page.subtitle = text
            }
        },
        TileGrid {
            objectName: "Tiles"
            visible: page.tab === 3

            delegate: Tile {
                required property int number

                text: "Medal " + number
                glyph: "military_tech"
                selected: number === 2
            }
        }
    ]
    footer: BusyButton {}

    ConfirmPopup {
        id: question
        objectName: "Question"
        destructive: true
        title: "Delete this trophy?"
        text: "It will leave your collection for good."
        onConfirmed: visible = false
        onCancelled: visible = false

        ErrorText { objectName: "Reason"; visible: true; text: "The last attempt did not go through." }
    }
    FailurePopup { id: failure; text: "The event could not be saved."; onClosed: visible = false }
}
