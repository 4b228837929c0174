// qiko-content: makes the application folder and the stand-in's site from the tables in content/.
#include "platform/core/IniFile.h"
#include "steps/Steps.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using namespace content;

namespace {

// One stage of the run. The steps share a single Build, so a step can use what an earlier one left
// there, and the order of kSteps matters.
struct Step {
    const char* name;
    void (*run)(Build&);
};

// A step that fills `characterMovies` comes before "characters".
constexpr Step kSteps[] = {
    {"dictionary", makeDictionary},
    {"strokes", makeStrokes},
    {"syllable sounds", makeSyllableSounds},
    {"character movies", makeCharacterMovies},
    {"characters", makeCharacters},
    {"pinyin pages", makePinyinPages},
    {"pinyin writing", makePinyinWriting},
    {"pinyin videos", makePinyinVideos},
    {"tone cards", makeToneCards},
    {"media", makeMedia},
    {"courses", makeCourses},
    {"music", makeMusic},
    {"web pages", makeWebPages},
    {"screen files", makeScreenFiles},
    {"delivery", deliver},
};

} // namespace

int main(int argc, char** argv) {
    // Fonts and pictures need an application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform in this constructor, so the variable has to be set before.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: qiko-content SETTINGS.ini APP_FOLDER SITE_FOLDER\n", stderr);
        return 2;
    }

    // The settings are read within the try as well, so a std::runtime_error from there is reported
    // like one from a step. The first error ends the run with code 1, and the later steps are left
    // out; wrong usage gives 2.
    try {
        Build build(arguments[2], arguments[3], CipherSettings::read(IniFile(arguments[1])));
        for (const Step& step : kSteps) {
            QElapsedTimer timer;
            timer.start();
            step.run(build);
            // Steps of up to a second stay silent.
            if (timer.hasExpired(1000))
                std::printf("%s: %.1f s\n", step.name, double(timer.elapsed()) / 1000);
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "qiko-content: %s\n", error.what());
        return 1;
    }
    return 0;
}
