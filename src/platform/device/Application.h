#pragma once

#include <QString>

#include <memory>

class QCoreApplication;

/// The process's connection to the machine. A program makes one before it uses anything else of the platform.
class Application {
public:
    enum class Output { Screen, None };

    Application(int& argc, char** argv, Output output);
    ~Application();

    /// A folder that lies beside the folder of the program, such as "app".
    static QString besideProgram(const QString& name);

private:
    std::unique_ptr<QCoreApplication> _application;
};
