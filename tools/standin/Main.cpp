/*
 * Runs the server as one process: it reads the options, opens the database, binds the port, seeds
 * an empty store, and serves from a second thread while the main thread waits for a signal to end.
 * Errors during the start travel as exceptions, which main prints before it returns a failure.
 */
#include "standin/routes/Routes.h"
#include "standin/seed/Seed.h"
#include "standin/server/Server.h"

#include <csignal>
#include <iostream>
#include <thread>

namespace velk::standin {
namespace {

using Options = std::map<std::string, std::string>;

Options readOptions(const std::vector<std::string>& arguments)
{
    const std::runtime_error usage("usage: --port N --data DIR [--seed demo|large] [--assets DIR]");
    // The build puts the generated assets beside the programs.
    const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/server";
    Options options{{"--port", "5000"}, {"--data", ""}, {"--seed", "demo"}, {"--assets", assets}};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (!options.contains(arguments[i]) || i + 1 == arguments.size())
            throw usage;
        options[arguments[i]] = arguments[i + 1];
    }
    const std::string& port = options["--port"];
    // The length is tested before std::stoi, so that a long number cannot overflow it; 65535
    // passes and 65536 does not.
    const bool isPort = !port.empty() && port.size() <= 5 &&
                        port.find_first_not_of("0123456789") == port.npos && std::stoi(port) <= 65535;
    if (!isPort || options["--data"].empty() || (options["--seed"] != "demo" && options["--seed"] != "large"))
        throw usage;
    return options;
}

[[noreturn]] void serve(const Options& options)
{
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    // Blocked before the server thread starts, since threads inherit the mask; otherwise a signal
    // could end the process before sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Database db(options.at("--data"), options.at("--assets"));
    Server server(db, allRoutes());
    const int port = server.bind(std::stoi(options.at("--port")));
    // Data from an earlier run is kept, whatever --seed says.
    if (db.users.all().empty()) {
        seedDemo(db);
        if (options.at("--seed") == "large")
            seedLarge(db);
        db.save();
    }

    std::thread(&Server::run, &server).detach();
    std::cout << "listening " << port << std::endl;

    int received = 0;
    sigwait(&endings, &received);
    // Everything is saved after each request; an orderly stop would only wait for idle connections.
    server.freeze();
    // Skips the destructors, as the detached thread may still use db and server.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace
} // namespace velk::standin

int main(int argc, char** argv)
{
    try {
        velk::standin::serve(velk::standin::readOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "velkcup-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
