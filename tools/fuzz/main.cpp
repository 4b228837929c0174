// A libFuzzer program. QIKO_FUZZ names the target; its examples are written to the corpus folder, the last
// argument.
#include "Targets.h"

#include "dataserver/base/UserInfo.h"
#include "frame/qiko.h"
#include "frame/ui/Global.h"
#include "platform/core/Loop.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <iostream>

namespace {

// libFuzzer passes nothing but bytes to each run, so the chosen target has to be kept here between
// the calls.
FuzzTarget target;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const QString name = qEnvironmentVariable("QIKO_FUZZ");
    // Without a name the program lists the targets and succeeds; with an unknown one it lists them
    // and fails.
    if (!fuzzTargets().contains(name)) {
        std::cout << fuzzTargets().keys().join(' ').toStdString() << std::endl;
        std::exit(name.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    target = fuzzTargets()[name];
    // With no argument at all this is the program's own path, which is no folder, so no examples
    // are written.
    const QFileInfo corpus((*argv)[*argc - 1]);

    // Both last until the process ends, which libFuzzer does from anywhere.
    static int one = 1;
    // Given a count of 1, the application sees only the program's name and none of libFuzzer's
    // options.
    [[maybe_unused]] static const auto* application = new Application(one, *argv, Application::Output::None);
    static const QTemporaryDir home;
    Files::setFolders(Files::foldersFor(Application::besideProgram("app"), home.path()));
    qiko::launchBare();
    Global::_userInfo->load({{"eid", "1"}, {"curtime", "2026-03-18"}});

    if (corpus.isDir()) {
        int number = 0;
        for (const QByteArray& example : target.examples(Application::besideProgram("site")))
            Files::write(QString("%1/example-%2").arg(corpus.absoluteFilePath()).arg(++number), example);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target.read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Work that was put off is finished here, so that a crash falls to the input that caused it.
    Loop::settle();
    return 0;
}
