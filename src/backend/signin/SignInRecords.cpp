/*
 * Turns sign-in records into readable text by writing the whole record as JSON first and redacting
 * that text afterwards.
 */
#include "backend/signin/SignInRecords.h"

#include "platform/device/Redactor.h"
#include "platform/json/Json.h"

namespace velk {

QString toText(const VelkConnectionBody& body)
{
    return redacted(json::write(body, json::Layout::Indented));
}

QString toText(const VelkConnectionResponse& response)
{
    return redacted(json::write(response, json::Layout::Indented));
}

} // namespace velk
