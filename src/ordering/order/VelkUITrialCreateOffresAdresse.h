/*
 * Declares the billing address form, whose fields are the working copy of a VelkCustomer.
 * customer() reads them and show() writes them, so a new address field has to be added to both.
 */
#pragma once

#include "backend/creation/CreationBodies.h"
#include "frame/core/VelkParameters.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The billing address of an order.
class VelkUITrialCreateOffresAdresse : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateOffresAdresse() : Screen(ObjectNames::CREATE_TRIAL_ADDRESS_MANAGER) {}

    // Built from the fields at each call and not validated; the checks run only in
    // onValidCommand().
    VelkCustomer customer() const;

    Q_INVOKABLE void onNameChange(const QString& text);
    Q_INVOKABLE void onValidCommand();
    Q_INVOKABLE void OnBack();

protected:
    void start() override;

private:
    void show(const VelkCustomer& customer) const;

    ui::Field businessname{this, "businessname"};
    ui::Field num{this, "num"};
    ui::Field street1{this, "street1"};
    ui::Field street2{this, "street2"};
    ui::Field zipcode{this, "zipcode"};
    ui::Field city{this, "city"};
    ui::Field country{this, "country"};
    ui::Field tva{this, "tva"};
    // Fault markers exist only for required fields, hence none for street2 or tva.
    ui::Object incorrectName{this, "incorrectName"};
    ui::Object incorrectNum{this, "incorrectNum"};
    ui::Object incorrectStreet1{this, "incorrectStreet1"};
    ui::Object incorrectCP{this, "incorrectCP"};
    ui::Object incorrectCity{this, "incorrectCity"};
    ui::Object IncorrectCountry{this, "IncorrectCountry"};
};

} // namespace velk
