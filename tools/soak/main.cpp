#include "platform/device/Application.h"
#include "soak/RandomInput.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

#include <unistd.h>

namespace {

constexpr int kInputsPerRun = 2500;
constexpr int kInputsPerEscape = 250;
/// A stretch that takes longer than this hangs, and the alarm ends the program.
constexpr unsigned kSecondsPerStretch = 300;

Driver::Options optionsFor(quint64 seed) {
    static const QSize kScreens[] = {{640, 360}, {512, 384}, {683, 384}};
    return {.application = Application::besideProgram("app"),
            .site = Application::besideProgram("site"),
            .size = kScreens[seed % std::size(kScreens)],
            .seed = seed,
            .date = QDate(2026, 3, 18),
            .android = seed % 4 == 0,
            .wifi = seed % 8 != 0};
}

bool randomInput(quint64 seed, int inputs) {
    QMap<QString, int> visits;
    for (int given = 0; given < inputs; ++seed) {
        const QString script = QDir::temp().filePath(QString("qiko-random-%1.txt").arg(seed));
        std::cout << "seed " << seed << ", replay in " << script.toStdString() << std::endl;
        RandomInput child(optionsFor(seed), script);
        while (child.inputsGiven() < kInputsPerRun && !child.driver().exited()) {
            alarm(kSecondsPerStretch);
            child.wander(kInputsPerEscape);
            if (!child.escape()) {
                std::cout << "trapped in " << child.driver().scenes().join(" > ").toStdString() << '\n';
                return false;
            }
        }
        if (!child.missing().isEmpty()) {
            std::cout << "missing: " << child.missing().join(' ').toStdString() << '\n';
            return false;
        }
        given += child.inputsGiven();
        for (const auto& [scene, count] : child.visits().asKeyValueRange())
            visits[scene] += count;
        QFile::remove(script);
    }
    for (const auto& [scene, count] : visits.asKeyValueRange())
        std::cout << scene.toStdString() << ' ' << count << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const Application application(argc, argv, Application::Output::None);
    const QStringList words = QCoreApplication::arguments().mid(1);
    try {
        if (words.size() == 3 && words[0] == "random")
            return randomInput(words[1].toULongLong(), words[2].toInt()) ? EXIT_SUCCESS : EXIT_FAILURE;
        std::cerr << "usage: qiko-soak random FIRST_SEED INPUTS\n";
    } catch (const std::runtime_error& error) {
        std::cerr << "qiko-soak: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
