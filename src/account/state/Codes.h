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

/// The event with this code; it fails unless there is exactly one.
Promise<VelkTrialsResponse> findEventByCode(const QString& code);

} // namespace velk
