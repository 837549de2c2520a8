import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.wizard

Page {
    id: page

    required property VelkUITrialCreateAccueil controller

    component Way: TappableCard {
        id: way

        property alias glyph: disc.glyph
        property alias detail: detail.text
        property alias detailName: detail.objectName

        padding: Theme.margin
        contentItem: ColumnLayout {
            spacing: Theme.small

            RowLayout {
                spacing: Theme.medium

                IconDisc { id: disc; size: 52 }
                Label { text: way.text; role: Label.Title; font.pixelSize: 19 }
                Icon { glyph: "chevron_right"; color: Surface.muted }
            }
            Label { id: detail; color: Surface.muted }
        }
    }

    title: qsTrId("MenuCreate")
    leading: MenuIcon {}
    actions: Spinner { objectName: "loadingCircle"; width: Theme.tapTarget; height: Theme.tapTarget; size: 24; visible: false }

    content: ScrollColumn {
        TitledText {
            Layout.topMargin: Theme.small
            spacing: Theme.tiny
            titleRole: Label.Title
            title: qsTrId("HomeHeadline")
            detail: qsTrId("HomeAdvice")
        }
        Way {
            objectName: "PublicEvent"
            glyph: "public"
            text: qsTrId("HomePublic")
            detail: qsTrId("HomePublicDetail")
            onClicked: page.controller.onClickPublicEvent()
        }
        Way {
            objectName: "PrivateEvent"
            glyph: "groups"
            text: qsTrId("HomePrivate")
            detailName: "PrivateEventText"
            onClicked: page.controller.onClickPrivateEvent()
        }
        NavRow {
            objectName: "Catalogue"
            glyph: "military_tech"
            tone: Tone.Neutral
            text: qsTrId("MenuCatalogue")
            detail: qsTrId("HomeCatalogueDetail")
            onClicked: page.controller.onClickCatalogue()
        }
    }

    // Only for a refusal: a lost connection has its overlay, whose retry reads them again.
    ConfirmPopup {
        property string cause

        objectName: "EventsNotRead"
        glyph: "error_outline"
        tone: Tone.Danger
        title: qsTrId("FailureRefused")
        text: qsTrId("TrialsNotRead")
        confirmText: qsTrId("Retry")
        onConfirmed: page.controller.readEventsAgain()
        onCancelled: page.controller.hideEventsNotRead()
    }
}
