/*
 * Edits the billing address as an overlay above the offers. The offers screen holds the draft:
 * start() copies it into the fields, and OnBack() writes the fields back before this screen goes.
 * Continuing checks the required fields and adds the recap on top.
 */
#include "ordering/order/VelkUITrialCreateOffresAdresse.h"

#include "frame/core/VelkUIHelp.h"
#include "ordering/order/VelkUITrialCreateOffres.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateOffresAdresse> scene("TrialCreateOffresAdresse",
                                                              "ordering/order/BillingAddress.qml");

void VelkUITrialCreateOffresAdresse::start()
{
    if (const auto* offers = scenes().find<VelkUITrialCreateOffres>())
        show(offers->billingAddress);
}

// The initialiser is positional and must follow the member order of VelkCustomer. The leading
// empty text fills a member that has no field here.
VelkCustomer VelkUITrialCreateOffresAdresse::customer() const
{
    return {"",
            businessname.text(),
            tva.text(),
            num.text(),
            street1.text(),
            street2.text(),
            zipcode.text(),
            city.text(),
            country.text()};
}

void VelkUITrialCreateOffresAdresse::show(const VelkCustomer& customer) const
{
    businessname.setText(customer.business_name);
    tva.setText(customer.vat_number);
    num.setText(customer.address_number);
    street1.setText(customer.address_street_1);
    street2.setText(customer.address_street_2);
    zipcode.setText(customer.address_zip_code);
    city.setText(customer.address_city);
    country.setText(customer.address_country);
}

void VelkUITrialCreateOffresAdresse::onNameChange(const QString& text)
{
    // The empty test keeps an empty field from matching, whatever the shortcut is.
    if (text.isEmpty() || text != VelkParameters::BillingShortcut)
        return;
    const QStringList parts = VelkParameters::BillingAddress.split('|');
    // The list order is the order of the parts. With "A|1|B", the name becomes A, the number 1 and
    // the first street line B; value() gives an empty text past the end, so the other four are
    // emptied. The VAT field is left alone.
    for (int index = 0;
         const ui::Field* field : {&businessname, &num, &street1, &street2, &zipcode, &city, &country})
        field->setText(parts.value(index++));
}

void VelkUITrialCreateOffresAdresse::onValidCommand()
{
    const auto filled = [](const ui::Field& field) { return VelkUIHelp::IsValidLenght(field.text(), 3); };
    // The number only has to be non-empty, so "7" passes, while the others go through the length
    // check. The second street line and the VAT number are optional and not checked.
    if (ui::markFaults({{incorrectNum, !num.text().isEmpty()},
                        {incorrectName, filled(businessname)},
                        {incorrectStreet1, filled(street1)},
                        {incorrectCP, filled(zipcode)},
                        {incorrectCity, filled(city)},
                        {IncorrectCountry, filled(country)}}))
        scenes().add(SceneNames::TRIAL_CREATE_OFFER_RECAP);
}

void VelkUITrialCreateOffresAdresse::OnBack()
{
    // Stored without checks, so a half-typed address comes back too. This must precede the
    // unloading, which ends the fields' life.
    if (auto* offers = scenes().find<VelkUITrialCreateOffres>())
        offers->billingAddress = customer();
    unloadScene();
}

} // namespace velk
