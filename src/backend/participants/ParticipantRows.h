#pragma once

#include "backend/participants/ParticipantRecords.h"

#include <QImage>

namespace velk {

/// A row of the participant list.
struct VelkTrialUser {
    static VelkTrialUser FromDataEventReader(const VelkTrialUsersData2& user) { return {.Data = user}; }

    VelkTrialUsersData2 Data;
    QImage spriteUser;
};

/// A row of the results list.
struct VelkTrialAndPreUser {
    static VelkTrialAndPreUser FromDataEventReaderBis(const VelkTrialUsersData2bis& user)
    {
        return {.Data = user};
    }

    VelkTrialUsersData2bis Data;
    QImage spriteUser;
};

/// The team choices of one trial, index for index. The first is "no team", whose name the form adds.
struct team {
    QStringList numberList{"#"};
    QStringList nameList;
};

} // namespace velk
