#pragma once

#include "standin/server/Faults.h"
#include "standin/server/Router.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace velk::standin {

/// The HTTP side: the API on loopback, one request at a time, and the control routes that tests use.
class Server {
public:
    Server(Database& db, const Routes& routes);
    ~Server();

    /// Takes `port`, or any free one for 0, and tells which. Throws when it is in use.
    int bind(int port);
    void run();
    /// Waits for the request in hand and lets no other start, so that the process can end.
    void freeze();

private:
    void handle(const httplib::Request& request, httplib::Response& response);
    Reply answer(const httplib::Request& request, const std::string& operation, const Json& fault);
    Reply control(const httplib::Request& request);
    Reply reportProblem(const httplib::Request& request, const Malformed& problem);

    Database& m_db;
    Router m_router;
    Faults m_faults;
    std::unique_ptr<httplib::Server> m_http;
    std::mutex m_mutex;
    Json m_requests = Json::array();
    Json m_problems = Json::array();
};

} // namespace velk::standin
