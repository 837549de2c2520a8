#pragma once

#include "backend/trials/TrialRecords.h"
#include "platform/async/Promise.h"

namespace velk {

/// What signs a participant in: the end of their phone number, then "A" and two more characters.
struct ParticipantCode {
    QString phone;
    QString codeA;

    /// None when `text` has another shape, and so may be an event's code.
    static std::optional<ParticipantCode> read(const QString& text);
};

/// The answer that names no event, or more than one, for a code.
class NoSuchCode : public Error {
public:
    using Error::Error;
};

/// The event with this code; it fails with NoSuchCode unless the answer names exactly one.
Promise<VelkTrialsResponse> findEventByCode(const QString& code);

/// What a code's mark says of a failed search: "" (the code is wrong) for NoSuchCode, else its cause,
/// since a search that was refused or lost did not check the code.
QString codeFailureCause(const Failure& error);

} // namespace velk
