/*
 * Copies the fields of a Refusal, whose message joins them with " / ", and parses any other
 * failure's message as JSON.
 */
#include "backend/call/Refusal.h"

#include "platform/json/Json.h"

namespace velk {

VelkErrorMessage errorMessageOf(const Failure& failure)
{
    if (const auto* refusal = failure.as<Refusal>())
        return {.error_code = refusal->error_code, .error_message = refusal->error_message};
    return json::read<VelkErrorMessage>(failure.message().toUtf8()).value_or(VelkErrorMessage());
}

} // namespace velk
