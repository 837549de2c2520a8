/*
 * Splits a phone number into a country choice and digits, and joins them again. The drop-down must
 * be populated first, since every lookup goes through the sorted list behind it. What showStored()
 * put on screen is remembered, so that number() can return an untouched number exactly as it was.
 */
#include "account/phone/PhoneRow.h"

#include "frame/core/VelkExtensions.h"
#include "frame/core/VelkLocalizationManager.h"

namespace velk {

void PhoneRow::PopulatePhoneCodesDropDown()
{
    _PhoneCodesByIndex = VelkLocalizationManager::Instance().PhoneCodes();
    // Sorted before the options are built: a position in the drop-down is used directly as an
    // index into this list.
    std::ranges::stable_sort(_PhoneCodesByIndex, {}, &PhoneCode::code);
    QStringList options;
    for (const PhoneCode& country : std::as_const(_PhoneCodesByIndex))
        options << country.code + ' ' + country.dial_code;
    PhoneCodeDropDown.setOptions(options);
    showStored({});
}

void PhoneRow::showStored(const QString& phoneNumber)
{
    const QString prefix = VelkExtensions::GetPrefix(phoneNumber);
    select(prefix.isEmpty() ? VelkLocalizationManager::Instance().GetCurrentPhonePrefix() : prefix);
    m_stored = phoneNumber;
    // The extra one skips the space after the prefix: "+33 612345678" with prefix "+33" leaves
    // "612345678".
    m_storedDigits = prefix.isEmpty() ? "" : phoneNumber.mid(prefix.size() + 1);
    // Read back after select(), which may have fallen back to the first entry; number() compares
    // against what is really shown.
    m_storedIndex = PhoneCodeDropDown.index();
    field.setText(m_storedDigits);
    field.setPlaceholder(prefix.isEmpty() ? phoneNumber : "");
}

void PhoneRow::enter(const QString& phoneNumber)
{
    constexpr int longestDialCode = 5;
    const QString firstGroup = phoneNumber.section(' ', 0, 0);
    // Tries the longest code first, within the first group only. "+33612345678" is tried as
    // "+3361" and "+336" before "+33" matches, leaving "612345678".
    for (QString prefix = firstGroup.left(longestDialCode); !prefix.isEmpty(); prefix.chop(1)) {
        if (indexOf(prefix) >= 0) {
            select(prefix);
            return field.setText(phoneNumber.mid(prefix.size()).trimmed());
        }
    }
    // No known code: the text goes in whole and the selected country stays.
    field.setText(phoneNumber);
}

QString PhoneRow::number() const
{
    // A number shown only as a hint has no digits to compare, so while the field stays empty it is
    // kept, whatever country is selected.
    const bool sameCode = m_storedDigits.isEmpty() || PhoneCodeDropDown.index() == m_storedIndex;
    if (!m_stored.isEmpty() && field.text() == m_storedDigits && sameCode)
        return m_stored;
    return VelkExtensions::AsPhoneNumberWithPrefix(
        field.text(), _PhoneCodesByIndex.value(PhoneCodeDropDown.index()).dial_code);
}

int PhoneRow::indexOf(const QString& dialCode) const
{
    // Countries share some codes, "+1" above all: the language's own country comes first.
    const QString country = VelkLocalizationManager::Instance().GetCurrentLocale().section('-', 1);
    int found = -1;
    for (int index = 0; index < _PhoneCodesByIndex.size(); ++index) {
        const PhoneCode& entry = _PhoneCodesByIndex[index];
        if (entry.dial_code != dialCode)
            continue;
        if (entry.code == country)
            return index;
        if (found < 0)
            found = index;
    }
    return found;
}

void PhoneRow::select(const QString& dialCode) const
{
    // An unknown code gives -1, which becomes the first country.
    PhoneCodeDropDown.setIndex(std::max(0, indexOf(dialCode)));
}

} // namespace velk
