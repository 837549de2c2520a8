/*
 * Declares the overlay that prices an order and exposes the result to the screens after it.
 * m_basket and m_quote are recomputed together in showDevis(), and quoteChanged follows. The codes
 * are not cached but read from their fields.
 */
#pragma once

#include "ordering/order/Quote.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Prices the chosen offer for a number of participants and a promotion code.
class VelkUITrialCreateOffresDevis : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateOffresDevis() : Screen("TrailCreateOffresDevisManager") {}

    // Both accessors return references to members that showDevis() overwrites, so copy the value
    // if it has to outlast a recomputation.
    const Basket& basket() const { return m_basket; }
    const Quote& quote() const { return m_quote; }
    // Returns what the field holds, even when the lookup refused the code or has not answered yet.
    QString promotionCode() const { return promoCode.text(); }
    // Has no effect on the quote; it is only read out of its field.
    QString distributorCode() const { return distributorNumber.text(); }

    Q_INVOKABLE void onChangeNbreParticipants(const QString& text);
    Q_INVOKABLE void onChangeCodePromo(const QString& text);
    Q_INVOKABLE void onContinue();
    Q_INVOKABLE void OnBack() { unloadScene(); }

Q_SIGNALS:
    void quoteChanged();

protected:
    void start() override;

private:
    void showDevis();

    Basket m_basket;
    Quote m_quote;
    // Supplies the context object for the handlers of a promotion lookup.
    Scope m_promotionLookup;
    ui::Field nbParticipants{this, "nbParticipants"};
    ui::Object incorrectNbre{this, "incorrectNbre"};
    ui::Field promoCode{this, "promoCode"};
    ui::Field distributorNumber{this, "distributorNumber"};
    ui::Object promotionUnchecked{this, "promotionUnchecked"};
    ui::Label labelMedal{this, "labelMedal"};
    ui::Label tarifMedal{this, "tarifMedal"};
    ui::Label labelMedalSuppl{this, "labelMedalSuppl"};
    ui::Label tarifMedalSuppl{this, "tarifMedalSuppl"};
    ui::Label tarifGravure{this, "tarifGravure"};
    ui::Label tarifSerenite{this, "tarifSerenite"};
    ui::Object LabelRemise{this, "LabelRemise"};
    ui::Label tarifRemise{this, "tarifRemise"};
    ui::Label tarifTotal{this, "tarifTotal"};
};

} // namespace velk
