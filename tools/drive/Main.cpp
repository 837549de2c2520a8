/*
 * Reads commands from standard input and prints the answer to each, with the app running in
 * between. The main thread belongs to the app, so a helper thread does the blocking read, and the
 * end of the input ends the program.
 */
#include "drive/Commands.h"
#include "virtual_display/VirtualDisplay.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <future>
#include <iostream>

namespace {

velk::drive::Options readOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Drives the app: one command a line on standard input, one answer a line.");
    parser.addHelpOption();
    parser.addOptions({{"api", "The back end's address, ending in /api/v1.", "URL"},
                       {"data", "The app's data folder.", "DIR"},
                       {"size", "The window's size.", "WxH", "414x736"},
                       {"locale", "The language, such as fr-FR.", "L"}});
    parser.process(QGuiApplication::arguments());

    const QStringList sides = parser.value("size").split('x');
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    // A size without an "x" or with a word for a number yields a 0, which makes it empty. showHelp
    // ends the program with code 2.
    if (!parser.isSet("api") || !parser.isSet("data") || size.isEmpty())
        parser.showHelp(2);
    return {.apiUrl = parser.value("api"),
            .dataFolder = parser.value("data"),
            .size = size,
            .locale = parser.value("locale")};
}

/// The app keeps running while it waits for the next command.
std::optional<QString> nextLine(velk::drive::Driver& driver)
{
    auto reading = std::async(std::launch::async, []() -> std::optional<QString> {
        std::string line;
        const bool read = bool(std::getline(std::cin, line));
        return read ? std::optional(QString::fromStdString(line)) : std::nullopt;
    });
    // The app's events run in the sleep; the wait itself blocks for a millisecond at most.
    while (reading.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        driver.sleep(0.02);
    return reading.get();
}

} // namespace

int main(int argc, char** argv)
{
    velk::keepGraphicsDriverLoaded();
    // Must precede the application, which connects to a display when constructed, and outlives it
    // by being declared first.
    std::optional<velk::VirtualDisplay> display;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        display.emplace();
    const QGuiApplication application(argc, argv);

    velk::drive::Driver driver;
    driver.options = readOptions();
    driver.launch();
    while (const auto line = nextLine(driver)) {
        // Blank lines get no answer. endl flushes, so whoever sent the command sees the answer at
        // once.
        if (!line->trimmed().isEmpty())
            std::cout << execute(driver, *line).toStdString() << std::endl;
    }
}
