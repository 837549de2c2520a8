/*
 * Blanks matching values with three patterns applied in turn, keeping the words before them.
 */
#include "platform/device/Redactor.h"

#include <QRegularExpression>

namespace velk {

QString redacted(QString text)
{
    // The closing quote is optional, so a value cut short goes too: "pin_code": "12 becomes
    // "pin_code": "".
    static const QRegularExpression secretMember(
        R"re(("(?:(?:old_|new_)?password|(?:access_|refresh_)?token|client_secret|)re"
        R"re((?:identification|pin|facebook)_code|last_phone_(?:number_)?digits)"\s*:\s*))re"
        R"re((?:"(?:[^"\\]++|\\.?)*+"?|[^,}\]\s]+))re",
        QRegularExpression::CaseInsensitiveOption);
    // For example, /items/42 becomes /items/.
    static const QRegularExpression codeInUrl(R"re((https?://[^\s"?]*+\?|/code/check/|/items/)[^\s"\\]+)re");
    static const QRegularExpression codeInLine(R"re((\bCode = |\bpromoCode=)\S+)re");

    return text.replace(secretMember, R"(\1"")").replace(codeInUrl, R"(\1)").replace(codeInLine, R"(\1)");
}

} // namespace velk
