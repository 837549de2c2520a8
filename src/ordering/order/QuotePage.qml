import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering

Page {
    id: page

    required property VelkUITrialCreateOffresDevis controller

    title: qsTrId("QuoteTitle")
    subtitle: qsTrId("OfferBeforeTax")
    leading: BackButton { onClicked: page.controller.OnBack() }

    content: ScrollColumn {
        Field {
            objectName: "nbParticipants"
            glyph: "people_outline"
            label: qsTrId("QuoteParticipants")
            onEdited: text => page.controller.onChangeNbreParticipants(text)

            ErrorText { objectName: "incorrectNbre"; text: qsTrId("QuoteParticipantsWrong") }
        }
        RowLayout {
            spacing: Theme.medium

            Field { objectName: "promoCode"; label: qsTrId("QuotePromotion"); onEdited: text => page.controller.onChangeCodePromo(text) }
            Field { objectName: "distributorNumber"; label: qsTrId("QuoteDistributor") }
        }
        FailureText {
            objectName: "promotionUnchecked"
            Layout.fillWidth: true
            lostText: qsTrId("QuotePromotionLost")
            refusedText: qsTrId("QuotePromotionRefused")
        }
        Card {
            AmountRow { labelName: "labelMedal"; amountName: "tarifMedal" }
            AmountRow { labelName: "labelMedalSuppl"; amountName: "tarifMedalSuppl" }
            AmountRow { text: qsTrId("OfferEngraving"); amountName: "tarifGravure" }
            AmountRow { text: qsTrId("OfferSerenity"); amountName: "tarifSerenite" }
            AmountRow { objectName: "LabelRemise"; text: qsTrId("QuoteDiscount"); amountName: "tarifRemise"; amountColor: Theme.success }
            Divider {}
            AmountRow { text: qsTrId("QuoteTotal"); amountName: "tarifTotal"; total: true }
        }
    }
    footer: Button { objectName: "Continue"; text: qsTrId("OrderContinue"); onClicked: page.controller.onContinue() }
}
