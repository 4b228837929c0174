/*
 * Runs one player session from the standard input: each line goes to a single `Driver`, and each
 * answer is printed as one line of compact JSON. The command line becomes the driver's options
 * first, so a bad value stops the program before the player is launched. A `std::runtime_error`
 * from the launch or from a command is reported on the error stream and gives a failing exit code.
 */
#include "drive/Driver.h"
#include "platform/core/IniFile.h"
#include "platform/device/Application.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QRegularExpression>

#include <iostream>

namespace {

QSize sizeFrom(const QString& text) {
    // Each side has two to four digits without a leading zero, so 10x10 to 9999x9999 pass while
    // 0x720 and 1280X720 do not.
    const auto match = QRegularExpression(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)").match(text);
    if (!match.hasMatch())
        throw SettingsError("--size: expected a size such as 1920x1080");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

Driver::Options readCommandLine() {
    QCommandLineParser line;
    line.setApplicationDescription(
        "Runs the player without a window, by the commands on the standard input.");
    line.addOptions({
        {"home", "Keep what the player writes here instead of in a temporary folder.", "DIR"},
        {"config", "The settings of the installation.", "FILE"},
        {"server", "Use this server instead of a stand-in.", "URL"},
        {"size", "The size of the screen.", "WxH", "1280x720"},
        {"seed", "The seed of all randomness.", "N", "1"},
        {"date", "The day of the run.", "YYYY-MM-DD", QDate::currentDate().toString(Qt::ISODate)},
        {"android", "Report an Android device, with extensions that record their calls."},
        {"no-web", "Act as a device without the web engine."},
        {"no-wifi", "With --android: report another network than Wi-Fi."},
    });
    line.addHelpOption();
    line.process(QCoreApplication::arguments());

    bool seedValid = false;
    // The fields must stand in the order in which `Options` declares them. `bare` is left out and
    // keeps its default, false.
    const Driver::Options options{.application = Application::besideProgram("app"),
                                  .site = Application::besideProgram("site"),
                                  .home = line.value("home"),
                                  .config = line.value("config"),
                                  .server = line.value("server"),
                                  .size = sizeFrom(line.value("size")),
                                  .seed = line.value("seed").toULongLong(&seedValid),
                                  .date = QDate::fromString(line.value("date"), Qt::ISODate),
                                  .android = line.isSet("android"),
                                  .wifi = !line.isSet("no-wifi"),
                                  .web = !line.isSet("no-web")};
    // A number that cannot be read comes back as 0, which is also a usable seed, so only the flag
    // tells the two apart.
    if (!seedValid)
        throw SettingsError("--seed: expected a whole number");
    if (!options.date.isValid())
        throw SettingsError("--date: expected a day such as 2026-03-18");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Created first, because reading the command line needs it, and it must outlive the driver.
    const Application application(argc, argv, Application::Output::None);
    try {
        Driver driver(readCommandLine());
        for (std::string line; std::getline(std::cin, line);) {
            // The flush at each line end lets a program at the other end of a pipe read the answer
            // before it sends its next command.
            if (const auto answer = driver.execute(QString::fromStdString(line)))
                std::cout << QJsonDocument(*answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "qiko-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
