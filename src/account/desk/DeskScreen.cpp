/*
 * Keeps the race, title and identity part of a desk form and checks it before a save. Subclasses
 * hook in through OnDatachange() and hideBlocs(). Code that fills the form uses setMister(), which
 * skips OnDatachange(), so that setting the title is not taken for an operator's edit.
 */
#include "account/desk/DeskScreen.h"

#include "frame/core/VelkUIHelp.h"

namespace velk {

void DeskScreen::OnClickCategory(const QString& button)
{
    static constexpr Category categories[]{
        {"Vintage", "9c02e189-0638-4058-ab5b-a07f12d8f087", "Gorvane 2019 Vintage"},
        {"Rovanel", "541eeb5c-ae9c-441a-8c19-6d008aed0905", "Gorvane 2019 Rovanel"},
        {"Espoir", "10ec1c94-ca59-42b5-96c2-fdffd07943ae", "Gorvane 2019 Espoirs"},
        {"Junior", "6b53dd16-5a81-4332-9962-971575f0d131", "Gorvane 2019 Juniors"},
        {"SablorePdC", "bfd60791-c7d3-495c-9081-6e5dd7adda32", "Gorvane 2019 Motos"},
    };
    const auto* found =
        std::ranges::find_if(categories, [&](const Category& row) { return button == row.button; });
    // Points into the static table, so nothing has to be freed. An empty or unknown button matches
    // no row and clears the choice, which clearTrialButton() relies on.
    m_category = found == std::end(categories) ? nullptr : found;
    Q_EMIT choiceChanged();
}

void DeskScreen::chooseGender(bool mister)
{
    if (mister != Mr)
        OnDatachange();
    setMister(mister);
}

void DeskScreen::setMister(bool mister)
{
    Mr = mister;
    Q_EMIT choiceChanged();
}

void DeskScreen::hideBlocs()
{
    for (const ui::Object* panel : {&panelRegisterKO, &panelRegisterOk, &panelEpreuveManquante})
        panel->hide();
}

void DeskScreen::clearIdentity()
{
    setMister(true);
    for (const ui::Field* field : {&REmail, &RName, &RSurname, &RPhone})
        field->clear();
    for (const ui::Object* mark : {&REmailError, &RNameError, &RSurnameError, &RPhoneError, &RDossardError})
        mark->hide();
}

bool DeskScreen::VerifSaisie()
{
    using namespace VelkUIHelp;
    // The phone may stay empty, but once given it has to pass a length check as the names do.
    const bool valid = ui::markFaults({
        {REmailError, IsValidEmail(REmail.text())},
        {RNameError, IsValidLenght(RName.text(), 3)},
        {RSurnameError, IsValidLenght(RSurname.text(), 2)},
        {RDossardError, !RDossardNumber.text().isEmpty()},
        {RPhoneError, RPhone.text().isEmpty() || IsValidLenght(RPhone.text(), 10)},
    });
    if (valid && !m_category)
        panelEpreuveManquante.show();
    return valid && m_category;
}

} // namespace velk
