import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIOfferTrophy controller

    title: qsTrId("MenuOffer")
    leading: BackButton { onClicked: page.controller.OnClickBack() }

    content: ScrollColumn {
        Card {
            visible: !trophy.empty
            padding: Theme.medium
            Surface.dark: true

            RowLayout {
                spacing: Theme.large

                Picture { id: trophy; objectName: "trophyImage"; implicitWidth: 84; implicitHeight: 140 }
                TitledText { titleName: "trophyName"; titleRole: Label.Heading; detail: qsTrId("GiftAdvice") }
            }
        }
        Field {
            objectName: "InputEmail"
            kind: Field.Email
            glyph: "mail_outline"
            label: qsTrId("GiftRecipient")

            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("GiftRecipientMissing") }
        }
        Field {
            objectName: "InputResult"
            label: qsTrId("GiftResult")
            placeholder: qsTrId("GiftResultHint")

            ErrorText { objectName: "PanelLigneIncorrect"; text: qsTrId("GiftResultMissing") }
        }
        PictureRow {
            objectName: "PhotoFond"
            pictureName: "fondImage"
            text: qsTrId("BackgroundPhoto")
            detail: qsTrId("BackgroundPhotoDetail")
            onClicked: page.controller.OnClickChooseBackground()
        }
    }
    footer: RowLayout {
        spacing: Theme.small

        Button {
            objectName: "Preview"
            Layout.preferredWidth: 1
            kind: Button.Secondary
            glyph: "view_in_ar"
            text: qsTrId("Preview3D")
            onClicked: page.controller.OnClickPreview()
        }
        Button { objectName: "Offer"; Layout.preferredWidth: 1; glyph: "redeem"; text: qsTrId("GiftSend"); onClicked: page.controller.OnClickOffer() }
    }

    BusyPopup { objectName: "loadingCircle"; title: qsTrId("GiftSending") }
    FailurePopup { objectName: "BlocFailed"; lostText: qsTrId("GiftNotSent"); refusedText: qsTrId("GiftRefused"); onClosed: page.controller.HideBlocs() }
    SuccessPopup { objectName: "BlocComplete"; title: qsTrId("GiftSent"); text: qsTrId("GiftSentAdvice"); onClosed: page.controller.OnClickContinue() }
    MessagePopup {
        objectName: "BlocIncomplete"
        glyph: "info_outline"
        title: qsTrId("GiftIncomplete")
        text: qsTrId("GiftIncompleteAdvice")
        onClosed: page.controller.HideBlocs()
    }
}
