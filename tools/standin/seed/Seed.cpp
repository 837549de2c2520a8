#include "standin/seed/Seed.h"

#include "standin/model/Accounts.h"
#include "standin/seed/Demo.h"

namespace velk::standin {

void seedDemo(Database& db)
{
    for (const auto& account : {demo::participant, demo::organiser, demo::newcomer}) {
        createAccount(db, {{"email", account.email},
                           {"first_name", account.firstName},
                           {"last_name", account.lastName},
                           {"password", demo::password}});
    }
}

void seedLarge(Database&) {}

} // namespace velk::standin
