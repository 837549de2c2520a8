import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.medals
import velkcup.wizard

WizardPage {
    id: page

    required property VelkUITrialCreateCreationMedal controller

    title: qsTrId("DesignerTitle")
    privateFlow: controller.privateFlow
    menuName: "ImageMenuTrialCreateCreationMedals"
    privateBackName: "ImageBackTrialCreateCreationMedals"
    Surface.dark: true
    onBackClicked: controller.onClickBackPanel(true)

    actions: IconButton {
        objectName: "PanelServicePlus"
        visible: !page.privateFlow
        glyph: "support_agent"
        text: qsTrId("HubServicePlus")
        onClicked: page.controller.onClickServicePlus()
    }

    content: ScrollColumn {
        objectName: "scrollViewObject"
        stretch: true
        spacing: Theme.medium

        TappableCard {
            id: stage
            objectName: "PanelMedaille"
            Layout.fillHeight: true
            Layout.minimumHeight: 240
            text: medal.empty ? qsTrId("DesignerChooseModel") : qsTrId("DesignerChangeModel")
            onClicked: page.controller.onClickChangeModel()

            contentItem: Item {
                Glow { anchors.centerIn: parent; width: parent.height; height: width }
                Picture { id: medal; objectName: "imageMedailleModel"; anchors.fill: parent }
                EmptyState {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.wide
                    visible: medal.empty
                    glyph: "military_tech"
                    tone: Tone.Accent
                    title: stage.text
                    text: qsTrId("DesignerAdvice")
                }
                Badge { anchors.right: parent.right; anchors.bottom: parent.bottom; visible: !medal.empty; glyph: "swap_horiz"; text: stage.text }
            }
        }
        Card {
            padding: Theme.medium

            RowLayout {
                spacing: Theme.medium

                Avatar { objectName: "logoImage"; glyph: "stars" }
                TitledText { title: qsTrId("DesignerSticker"); detail: qsTrId("DesignerStickerDetail") }
            }
            RowLayout {
                spacing: Theme.small

                Button {
                    objectName: "CataloguePastilles"
                    Layout.preferredWidth: 1
                    implicitHeight: Theme.tapTarget
                    kind: Button.Secondary
                    glyph: "apps"
                    text: qsTrId("Choose")
                    onClicked: page.controller.onClickCataloguePastilles()
                }
                Button {
                    objectName: "NewPastille"
                    Layout.preferredWidth: 1
                    implicitHeight: Theme.tapTarget
                    kind: Button.Secondary
                    glyph: "add_a_photo"
                    text: qsTrId("DesignerOwnSticker")
                    onClicked: page.controller.onClickNewPastille()
                }
            }
        }
        PictureRow {
            objectName: "PhotoFond"
            pictureName: "fondImage"
            text: qsTrId("BackgroundPhoto")
            detail: qsTrId("BackgroundPhotoDetail")
            onClicked: page.controller.onClickNewFond()
        }
    }

    footer: RowLayout {
        spacing: Theme.small

        Button {
            objectName: "Bouton apercu"
            Layout.preferredWidth: 1
            available: !medal.empty
            kind: Button.Secondary
            glyph: "view_in_ar"
            text: qsTrId("Preview3D")
            onClicked: page.controller.OnClickPreview()
        }
        Button { objectName: "BoutonOK"; Layout.preferredWidth: 1; text: qsTrId("DesignerFinish"); onClicked: page.controller.OnClickOK() }
    }

    Popup {
        objectName: "BlocEnregistrer"
        glyph: "save"
        title: qsTrId("DesignerSaveQuestion")
        text: qsTrId("DesignerSaveAdvice")

        Button { objectName: "Confirm"; text: qsTrId("Save"); onClicked: page.controller.OnClickCreateMedal() }
        Button { objectName: "Leave"; kind: Button.Secondary; text: qsTrId("DesignerDiscard"); onClicked: page.controller.onClickBackPanel(false) }
        Button { objectName: "Cancel"; kind: Button.Quiet; text: qsTrId("Cancel"); onClicked: page.controller.hideBlocs() }
    }
    Popup {
        objectName: "PanelNomMedaille"
        glyph: "edit"
        title: qsTrId("DesignerName")

        Field {
            id: name
            objectName: "medalName"
            placeholder: qsTrId("DesignerNameHint")
            onEdited: text => page.controller.onChangeTrophyName(text)
        }
        Button { objectName: "Confirm"; available: name.text !== ""; text: qsTrId("DesignerCreate"); onClicked: page.controller.onSaveMedal() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: page.controller.hideBlocs() }
    }
    BusyPopup { objectName: "loadingCircle2"; title: qsTrId("MedalsSaving") }
    MessagePopup {
        objectName: "panelSaisieIncomplete"
        glyph: "info_outline"
        title: qsTrId("DesignerIncomplete")
        text: qsTrId("DesignerIncompleteAdvice")
        onClosed: page.controller.hideBlocs()
    }
    FailurePopup { objectName: "panelEchecDeCreation"; lostText: qsTrId("DesignerFailed"); refusedText: qsTrId("DesignerRefused"); onClosed: page.controller.hideBlocs() }
    SuccessPopup {
        objectName: "panelTrophyCreated"
        title: qsTrId("DesignerCreated")
        text: qsTrId("DesignerCreatedAdvice")
        onClosed: page.controller.onClickContinueOnTrophyCreated()
    }
}
