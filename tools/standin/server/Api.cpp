/*
 * Takes an HTTP request through its checks to an operation. dispatch decodes the path, sends a GET
 * or HEAD of a .glb file to the asset folder and otherwise finds the route, whose needs bits
 * decide which headers, token, body and upload are demanded. A request in the wrong form throws
 * Malformed and an unknown token a Refusal, both before the operation runs.
 */
#include "standin/server/Api.h"

#include <httplib.h>

namespace velk::standin {
namespace {

void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw Malformed{otherwise};
}

std::string percentDecoded(const std::string& encoded)
{
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            decoded += encoded[i];
            continue;
        }
        const std::string digits = encoded.substr(i + 1, 2);
        // Checked before stoi, which would accept a sign or stop quietly at a wrong second
        // character. A % too near the end leaves fewer than two digits and fails here as well; %2F
        // gives 47, a slash.
        require(digits.size() == 2 && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos,
                "bad percent-encoding");
        decoded += char(std::stoi(digits, nullptr, 16));
        i += 2;
    }
    return decoded;
}

/// Split before decoding, so that an encoded slash stays inside its segment.
std::vector<std::string> segmentsOf(const httplib::Request& request)
{
    auto segments = split(split(request.target, '?').front(), '/');
    std::ranges::transform(segments, segments.begin(), percentDecoded);
    return segments;
}

Json queryOf(const httplib::Request& request)
{
    Json query = Json::object();
    for (const auto& [key, value] : request.params)
        query[key] = value;
    return query;
}

const Json& signedInUser(const httplib::Request& request, unsigned needs, Database& db)
{
    const std::string authorization = request.get_header_value("Authorization");
    // Without flags a bearer token is required. AnyToken lets the header be absent, but one that
    // is sent must be well formed.
    if (needs & NoToken) {
        require(authorization.empty(), "this operation takes no token");
    } else if (!(needs & AnyToken) || !authorization.empty()) {
        require(authorization.starts_with("Bearer"), "no bearer token");
        require(request.get_header_value("X-AuthenticationType") == "AccessToken", "no X-AuthenticationType");
    }
    // sizeof counts the terminating zero, so seven characters go: Bearer and the blank after it.
    // The min keeps substr in range when the header is shorter.
    const std::string token = authorization.substr(std::min(authorization.size(), sizeof "Bearer"));
    const Json& user = db.users.find(text(db.sessions.first("access_token", token), "user_id"));
    if (user.is_null() && !(needs & (NoToken | AnyToken)))
        throw Refusal{"INVALID_TOKEN", "The access token is not valid", 401};
    return user;
}

Json bodyOf(const httplib::Request& request, unsigned needs)
{
    if (!(needs & JsonBody)) {
        require(request.body.empty(), "this operation takes no body");
        return {};
    }
    require(request.get_header_value("Content-Type") == "application/json",
            "the body is not declared as JSON");
    // Removing nobody is a DELETE without a body.
    if (request.method == "DELETE" && request.body.empty())
        return {};
    // With exceptions off, unreadable text becomes a discarded value, which is not structured, so
    // the next check catches it along with bare numbers and strings. Arrays pass.
    Json body = Json::parse(request.body, nullptr, false);
    require(body.is_structured(), "the body is not a JSON record");
    return body;
}

std::string uploadOf(const httplib::Request& request, unsigned needs)
{
    if (!(needs & Upload))
        return {};
    std::string bytes = request.get_file_value("file").content;
    require(request.files.size() == 1 && !bytes.empty(), "one part named \"file\" is expected");
    return bytes;
}

Reply bundle(const std::vector<std::string>& segments, const Database& db)
{
    Reply reply;
    reply.file = db.assetFolder;
    for (const std::string& segment : segments) {
        // A decoded segment can hold a slash, and appending an absolute path with /= would replace
        // the asset folder instead of extending it.
        require(segment != ".." && segment.find('/') == segment.npos, "the path leaves the asset folder");
        reply.file /= segment;
    }
    return reply;
}

bool asksForBundle(const httplib::Request& request)
{
    const bool reads = request.method == "GET" || request.method == "HEAD";
    // target still has the query and path does not, so a .glb request with a query counts too.
    return reads && !request.target.starts_with("/api/") && request.path.ends_with(".glb");
}

} // namespace

Reply dispatch(const httplib::Request& request, const Router& router, Database& db)
{
    const auto segments = segmentsOf(request);
    if (asksForBundle(request)) {
        require(!request.has_header("Authorization"), "a bundle request must not carry a token");
        return bundle(segments, db);
    }

    auto [route, arguments] = router.find(request.method, segments);
    if (!route)
        throw Malformed{"unknown route", 404};
    require(!request.get_header_value("X-Platform").empty() || (route->needs & (NoPlatform | Upload)),
            "no X-Platform");

    // The members are initialised in this order, so a bad body or upload is reported before an
    // invalid token.
    Call call{.db = db,
              .arguments = std::move(arguments),
              .query = queryOf(request),
              .body = bodyOf(request, route->needs),
              .upload = uploadOf(request, route->needs),
              .user = signedInUser(request, route->needs, db)};
    return route->operation(call);
}

std::string operationOf(const httplib::Request& request, const Router& router)
{
    if (asksForBundle(request))
        return request.method + " bundle";
    // Bad percent-encoding throws in segmentsOf. It only yields an empty name here, because
    // Server::handle calls this outside any try; dispatch decodes the path again and lets the
    // error be reported.
    try {
        const Router::Match match = router.find(request.method, segmentsOf(request));
        return match.route ? std::string(match.route->signature) : std::string();
    } catch (const Malformed&) {
        return {};
    }
}

} // namespace velk::standin
