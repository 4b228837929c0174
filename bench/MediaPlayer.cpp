#include "PlayerBench.h"
#include "dataserver/model/MediaModel.h"
#include "media/app/VideoScene.h"
#include "media/ui/TextShowModeAlert.h"
#include "support/Tone.h"

#include <QCoreApplication>

namespace {

constexpr auto kLeave = "press back; wait 100; press back; wait 1000";

Ref<MediaInfo> item(const QString& title) {
    return MediaModel::getInstance().getMediaInfoByName(title);
}

/// Opens the player in the next frame, so that all of the work is measured.
void openSoon(const QList<Ref<MediaInfo>>& items) {
    Clock::after(0, {Run::owner(), [items] { make<VideoScene>(items, 0)->startScene(); }});
}

} // namespace

BENCHMARK(mediaPlayer) {
    PlayerBench bench;
    bench.logIn();
    // The song changes its picture with every line; the rhyme has none, so its layout moves.
    for (const auto& [name, title] : {std::pair{"pictures", "早上好"}, {"layout", "弟弟打鼓"}}) {
        for (int mode = 0; mode <= TextShowModeAlert::TS_MODE_ONLY_PY; ++mode) {
            Global::setTextShowMode(mode);
            Global::setPyOnOffMode(mode == TextShowModeAlert::TS_MODE_BIG ||
                                   mode == TextShowModeAlert::TS_MODE_ONLY_PY);
            const QString measure = QString("media.%1.mode%2").arg(name).arg(mode);
            openSoon({item(title)});
            bench.opening(measure, "wait 1000");
            bench.moving(measure, "wait 10000");
            bench.run("press down; " + QString(kLeave));
        }
    }

    Global::setTextShowMode(TextShowModeAlert::TS_MODE_NORMAL);
    Files::write(item("早上好")->getDataUrl(), toneMp3(5 * 60 * 1000));
    openSoon({item("早上好")});
    bench.opening("media.five-minutes", "wait 1000");
}

BENCHMARK(mediaLongLine) {
    PlayerBench bench;
    bench.logIn();
    // A line as long as a subtitle file may bring slides on at every frame, with pinyin over it.
    Global::setPyOnOffMode(true);
    Files::write(item("早上好")->getKscUrl(), "[00:00.00]" + QString(400, QChar(u'一')).toUtf8());
    openSoon({item("早上好")});
    bench.opening("media.long-line", "wait 1000");
    bench.moving("media.long-line", "wait 10000");
}

BENCHMARK(mediaPinyin) {
    PlayerBench bench;
    bench.logIn();
    // The reading of the fourth lesson of the first week, with pinyin turned on in the chooser of the text.
    bench.run("press ok; until CourseMainScene; wait 1000; " + PlayerBench::keys("up ok up up ok") +
              "; wait 1500; " + PlayerBench::keys("down ok") +
              "; until NewStudyScene; wait 2000; press ok; "
              "until VideoScene; wait 6000; " +
              PlayerBench::keys("up left left ok up"));
    bench.backTo("NewStudyScene");
    bench.run("press ok; until VideoScene; wait 9000");
    bench.opening("media.pinyin.read-along", "press right; until PyBanduDialog; wait 500");
    bench.backTo("VideoScene");
    bench.opening("media.pinyin.test", "press left; until PyTest1Scene; wait 1000");
}

BENCHMARK(mediaEndurance) {
    PlayerBench bench;
    bench.logIn();
    openSoon({item("早上好"), item("静夜思"), item("弟弟打鼓"), item("三人行")});
    bench.run("wait 1000; press right");
    bench.opening("media.next", "press ok; wait 200");
    const auto memoryAfter = [&](int items) {
        for (int played = 0; played < items; ++played)
            bench.frames("press ok; wait 200");
        return Bench::residentMebibytes(QCoreApplication::applicationPid());
    };
    // The first items fill the caches.
    const double before = memoryAfter(40);
    Bench::report("media.200-items.growth", memoryAfter(200) - before, "MiB", 16);
}
