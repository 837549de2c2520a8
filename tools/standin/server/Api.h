#pragma once

#include "standin/server/Router.h"

namespace httplib {
struct Request;
}

namespace velk::standin {

/// Checks a request's route, headers and body, then runs its operation or finds its bundle.
/// Throws `Refusal`, `Malformed`, or a JSON exception for a member of the wrong type.
Reply dispatch(const httplib::Request& request, const Router& router, Database& db);

/// The route that the request takes, such as "PATCH /trials/update/{}", or "GET bundle"; empty when none
/// does.
std::string operationOf(const httplib::Request& request, const Router& router);

} // namespace velk::standin
