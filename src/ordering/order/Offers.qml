import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering

Page {
    id: page

    required property VelkUITrialCreateOffres controller

    component OfferRow: RowLayout {
        id: row

        property string name
        property alias text: option.text
        property alias detail: option.detail

        signal chosen
        signal detailAsked

        CheckBox { id: option; objectName: "Panel" + row.name; radio: true; onClicked: row.chosen() }
        IconButton {
            objectName: "Voir" + row.name
            glyph: "info_outline"
            color: Surface.highlight
            text: qsTrId("OfferSee")
            onClicked: row.detailAsked()
        }
    }
    component OfferPopup: ConfirmPopup {
        glyph: "military_tech"
        cancelText: qsTrId("Close")
    }

    title: qsTrId("OfferTitle")
    subtitle: qsTrId("OfferBeforeTax")
    leading: BackButton { onClicked: page.controller.OnBack() }

    content: ScrollColumn {
        spacing: Theme.medium

        SectionTitle { Layout.topMargin: 0; text: qsTrId("HubMedals") }
        Card {
            padding: Theme.medium
            spacing: Theme.tiny

            OfferRow {
                name: "Standard"
                text: qsTrId("OfferStandard")
                detail: qsTrId("OfferStandardDetail")
                onChosen: page.controller.OnClickStandardMedal()
                onDetailAsked: page.controller.onClickSeeStandard()
            }
            Divider {}
            OfferRow {
                name: "Custom"
                text: qsTrId("OfferCustom")
                detail: qsTrId("OfferCustomDetail")
                onChosen: page.controller.OnClickCustomMedal()
                onDetailAsked: page.controller.onClickSeeCustom()
            }
            Divider {}
            OfferRow {
                name: "Creation"
                text: qsTrId("OfferCreation")
                detail: qsTrId("OfferCreationDetail")
                onChosen: page.controller.OnClickCreationMedal()
                onDetailAsked: page.controller.onClickSeeCreation()
            }
        }
        TitledText { title: qsTrId("OfferIncluded"); titleRole: Label.Caption; detailName: "supplLabel" }
        SectionTitle { text: qsTrId("OfferOptions") }
        Card {
            padding: Theme.medium
            spacing: Theme.tiny

            Switch {
                objectName: "PanelSerenite"
                checkable: false
                text: qsTrId("OfferSerenity")
                detail: qsTrId("OfferSerenityDetail")
                onClicked: page.controller.OnClickSerenite()
            }
            Divider {}
            Switch {
                objectName: "PanelGravure"
                checkable: false
                text: qsTrId("OfferEngraving")
                detail: qsTrId("OfferEngravingDetail")
                onClicked: page.controller.OnClickGravure()
            }
        }
        NavRow {
            objectName: "PanelServicePlus"
            glyph: "support_agent"
            tone: Tone.Neutral
            text: qsTrId("HubServicePlus")
            onClicked: page.controller.onClickServicePlus()
        }
    }
    footer: Button { objectName: "Continue"; text: qsTrId("OfferSeeQuote"); onClicked: page.controller.launchEvent() }

    OfferPopup {
        objectName: "panelStandard"
        title: qsTrId("OfferStandard")
        text: qsTrId("OfferStandardText")
        confirmText: qsTrId("OfferSeeCatalogue")
        onConfirmed: page.controller.onClickCatalogue()
        onCancelled: page.controller.hideBlocs()
    }
    OfferPopup {
        objectName: "panelCustom"
        title: qsTrId("OfferCustom")
        text: qsTrId("OfferCustomText")
        confirmText: qsTrId("OfferTryDesigner")
        onConfirmed: page.controller.onClickCreationCustumMedal()
        onCancelled: page.controller.hideBlocs()
    }
    OfferPopup {
        objectName: "panelCreation"
        title: qsTrId("OfferCreation")
        text: qsTrId("OfferCreationText")
        confirmText: qsTrId("OfferSeeExample")
        onConfirmed: page.controller.onClickMedalCreationExample()
        onCancelled: page.controller.hideBlocs()
    }
}
