#include "frame/Installation.h"
#include "frame/qiko.h"
#include "platform/core/IniFile.h"
#include "platform/device/Application.h"
#include "platform/device/Window.h"
#include "platform/io/Files.h"
#include "platform/sound/Sound.h"

#include <QCommandLineParser>

#include <iostream>

int main(int argc, char** argv) {
    QCommandLineParser options;
    options.addOptions({
        {"config", "The settings of the installation, in place of the application folder's qiko.ini.",
         "FILE"},
        {"home", "Keep all that the player writes under this folder.", "DIR"},
        {"server", "The server's base address, in place of the configured one.", "URL"},
        {"windowed", "Open a window instead of filling the screen."},
    });
    options.addHelpOption();
    const Application application(argc, argv, Application::Output::Screen);
    options.process(QCoreApplication::arguments());

    try {
        Files::setFolders(Files::foldersFor(Application::besideProgram("app"), options.value("home")));
        Installation::configure(options.value("config"), options.value("server"));
    } catch (const SettingsError& error) {
        std::cerr << "qiko: " << error.what() << '\n';
        return EXIT_FAILURE;
    }

    Window window(options.isSet("windowed") ? Window::Mode::Windowed : Window::Mode::FullScreen);
    // Loading the sound library would hold up the first picture by a third.
    Mixer::awaitDevice();
    qiko::launch();
    window.run([] { Mixer::openDevice(); });
    return EXIT_SUCCESS;
}
