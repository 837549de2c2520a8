/*
 * Runs the HTTP server around one database. handle takes a matching fault, has answer run a
 * control route or dispatch, fills the response and then applies what the fault does to the
 * connection. One mutex covers the database and the logs of requests and problems, so answers are
 * made one at a time, while delays are waited out without it. bind must come before run.
 */
#include "standin/server/Server.h"

#include "standin/server/Api.h"

#include <httplib.h>

namespace velk::standin {
namespace {

constexpr auto loopback = "127.0.0.1";
/// An idle connection or a delayed reply each hold a thread.
constexpr int threadCount = 32;

bool isControl(const httplib::Request& request)
{
    return request.target.starts_with("/_control/");
}

/// A test marks its own calls, which are then neither listed nor made to fail.
bool isWatched(const httplib::Request& request)
{
    return !isControl(request) && !request.has_header("X-Unwatched");
}

Json describe(const httplib::Request& request, const std::string& operation, const std::string& fault)
{
    Json headers = Json::object();
    for (const auto& [name, value] : request.headers) {
        // The library adds these itself to the headers that the client sent.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_"))
            headers[name] = value;
    }
    Json entry{{"method", request.method}, {"path", request.target}, {"operation", operation},
               {"headers", headers},       {"body", request.body},   {"fault", fault}};
    for (const auto& [name, part] : request.files)
        entry["upload"] = {
            {"filename", part.filename}, {"type", part.content_type}, {"size", part.content.size()}};
    return entry;
}

/// The library does not hand out a request's socket, so it is found by its peer.
void dropConnection(const httplib::Request& request)
{
    for (int descriptor = 0; descriptor < FD_SETSIZE; ++descriptor) {
        // getpeername fails for a descriptor that is no connected socket, which is then passed
        // over. shutdown ends the connection but leaves the descriptor to the library, which
        // closes it.
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            peer.sin_family == AF_INET && ntohs(peer.sin_port) == request.remote_port)
            shutdown(descriptor, SHUT_RDWR);
    }
}

/// What a client must never write down: the tokens issued so far and the sign-in codes of the accounts.
Json secretsOf(const Database& db)
{
    Json secrets = Json::array();
    const auto add = [&](const Rows& rows, const char* keys) {
        for (const Json* row : rows) {
            for (const std::string& key : split(keys, ' ')) {
                if (!text(*row, key).empty())
                    secrets.push_back(text(*row, key));
            }
        }
    };
    add(db.sessions.all(), "access_token refresh_token");
    add(db.users.all(), "pin_code last_phone_digits sign_in_code");
    return secrets;
}

std::string withAddress(const std::string& json, const std::string& host)
{
    const std::string placeholder = '"' + std::string(ownAddress);
    std::string replaced;
    std::size_t start = 0;
    for (std::size_t at; (at = json.find(placeholder, start)) != json.npos; start = at + placeholder.size())
        replaced.append(json, start, at - start).append("\"http://").append(host).append("/");
    return replaced.append(json, start);
}

// Goes by the first bytes, not by the file's name; a .glb bundle gets the general type.
const char* contentTypeOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "image/png";
    return bytes.starts_with("\xFF\xD8") ? "image/jpeg" : "application/octet-stream";
}

void send(Reply reply, const httplib::Request& request, httplib::Response& response)
{
    if (!reply.file.empty()) {
        // bundle only builds the path, so a missing file is noticed here and becomes a 404
        // envelope.
        if (std::ifstream file{reply.file, std::ios::binary}) {
            const std::string bytes = (std::ostringstream() << file.rdbuf()).str();
            response.status = 200;
            return response.set_content(bytes, contentTypeOf(bytes));
        }
        reply = refused({.code = "NOT_FOUND", .status = 404});
    }
    if (!isControl(request))
        dropUnset(reply.json);
    response.status = reply.status;
    response.set_content(withAddress(serialized(reply.json), request.get_header_value("Host")),
                         "application/json; charset=utf-8");
}

} // namespace

Server::Server(Database& db, const Routes& routes)
    : m_db(db), m_router(routes), m_http(std::make_unique<httplib::Server>())
{
    const auto handler = std::bind_front(&Server::handle, this);
    // Unlike a dot, this also matches a line break, which a decoded path can hold. The library
    // serves HEAD through the GET handler.
    const std::string anyPath = "[\\s\\S]*";
    m_http->Get(anyPath, handler).Post(anyPath, handler).Put(anyPath, handler);
    m_http->Patch(anyPath, handler).Delete(anyPath, handler);

    // Left to itself the library waits for the body of a POST that announces none.
    m_http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // A request that announces a body goes on to normal routing, where the body is read. Any
        // other is answered here, and Handled keeps it from reaching handle twice.
        if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    m_http->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        // A form that the library cannot parse does not reach handle and leaves a 400 with an
        // empty body. Error replies from send have a body, so they are not reported a second time.
        if (response.status == 400 && response.body.empty() && request.is_multipart_form_data()) {
            const std::lock_guard lock(m_mutex);
            reportProblem(request, {"unreadable form"});
        }
    });
    m_http->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    m_http->set_tcp_nodelay(true).set_keep_alive_max_count(1000);
}

// Defined here, where httplib::Server is a complete type that unique_ptr can delete.
Server::~Server() = default;

int Server::bind(int port)
{
    // The default options would let two servers share one port.
    const auto listener = std::make_shared<int>(-1);
    // The library keeps this callback beyond the call, so it shares ownership of the descriptor's
    // place.
    m_http->set_socket_options([listener](int socket) {
        const int on = 1;
        setsockopt(*listener = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0                              ? m_http->bind_to_any_port(loopback)
                      : m_http->bind_to_port(loopback, port) ? port
                                                             : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": is it already in use?");
    // The library's queue of five would make a burst of connections wait a second.
    listen(*listener, SOMAXCONN);
    return bound;
}

void Server::run()
{
    m_http->listen_after_bind();
}

// Takes the mutex and keeps it. A running answer finishes first, with its save; later ones block
// before they touch the database.
void Server::freeze()
{
    m_mutex.lock();
}

void Server::handle(const httplib::Request& request, httplib::Response& response)
{
    const std::string operation = operationOf(request, m_router);
    const Json fault = isWatched(request) ? m_faults.take(request.method, request.target, operation) : Json();
    const std::string& mode = text(fault, "mode");
    // The mutex is free again after answer, so a delayed reply does not hold up others, and the
    // control call that clears the faults can get through to release it. The library writes the
    // response only after handle returns, so dropping comes early enough and garbage can still
    // replace the finished body.
    send(answer(request, operation, fault), request, response);
    if (mode == "drop")
        dropConnection(request);
    else if (mode == "garbage")
        response.body = "<html>\xFF{\"is_success\":tr";
    else if (mode == "delay")
        m_faults.wait(fault);
}

Reply Server::answer(const httplib::Request& request, const std::string& operation, const Json& fault)
{
    const std::lock_guard lock(m_mutex);
    const std::string& mode = text(fault, "mode");
    if (isWatched(request))
        m_requests.push_back(describe(request, operation, mode));
    if (mode == "empty")
        return bare({{"is_success", true}});
    // For drop, garbage, 500 and refuse the operation does not run. A delay goes on, so the
    // operation has taken effect before its reply is held back.
    if (!mode.empty() && mode != "delay")
        return refused({text(fault, "error_code"), "The server was told to fail", mode == "500" ? 500 : 200});
    try {
        Reply reply = isControl(request) ? control(request) : dispatch(request, m_router, m_db);
        // Reached only when the operation returns; a refusal or a problem skips the save.
        m_db.save();
        return reply;
    } catch (const Refusal& refusal) {
        return refused(refusal);
    } catch (const Malformed& problem) {
        return reportProblem(request, problem);
    } catch (const std::exception& error) {
        return reportProblem(request, {error.what()});
    }
}

Reply Server::control(const httplib::Request& request)
{
    const std::string route = request.method + " " + request.path;
    // An unreadable order throws, and answer then lists it as a problem.
    const Json order = request.body.empty() ? Json() : Json::parse(request.body);
    if (route == "GET /_control/requests")
        return bare(m_requests);
    if (route == "GET /_control/problems")
        return bare(m_problems);
    if (route == "GET /_control/outbox")
        return bare(listOf(m_db.outbox.all()));
    if (route == "GET /_control/secrets")
        return bare(secretsOf(m_db));

    if (route == "DELETE /_control/requests") {
        m_requests.clear();
    } else if (route == "DELETE /_control/problems") {
        m_problems.clear();
    } else if (route == "POST /_control/fault") {
        m_faults.add(order);
    } else if (route == "DELETE /_control/fault") {
        m_faults.clear();
    } else if (route == "POST /_control/revoke") {
        // The accounts stay, but a token still held finds no session and gets INVALID_TOKEN where
        // one is required.
        for (const Json* session : m_db.sessions.all())
            m_db.sessions.remove(*session);
    } else {
        throw Malformed{"unknown control route", 404};
    }
    return ok();
}

// The caller must hold m_mutex, since this appends to the log that control reads.
Reply Server::reportProblem(const httplib::Request& request, const Malformed& problem)
{
    m_problems.push_back(request.method + " " + request.target + ": " + problem.why);
    return refused({"MALFORMED_REQUEST", problem.why, problem.status});
}

} // namespace velk::standin
