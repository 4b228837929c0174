#include "platform/device/Application.h"

#include "platform/core/Run.h"

#include <QDir>
#include <QGuiApplication>

#include <malloc.h>

Application::Application(int& argc, char** argv, Output output) {
    // Every thread would keep a heap of its own, as large as the largest thing it ever read.
    mallopt(M_ARENA_MAX, 1);
    if (output == Output::None)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player scales itself to the screen's real pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // It paints without OpenGL, whose drivers are slow to load and large.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Qt's own event loop wakes up more cheaply than GLib's.
    qputenv("QT_NO_GLIB", "1");
    QGuiApplication::setDesktopSettingsAware(false);
    _application = std::make_unique<QGuiApplication>(argc, argv);
}

Application::~Application() {
    Run::end();
}

QString Application::besideProgram(const QString& name) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + name);
}
