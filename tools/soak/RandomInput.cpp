/*
 * Draws inputs from one seeded generator, writes each as a script line and hands it to the driver.
 * `wander` gives the inputs and `escape` then tries to find the way back out. The running count of
 * inputs also dates the remedies, which end a deactivation or a server fault some inputs later; it
 * goes on from one `wander` to the next, so a remedy still due is not lost.
 */
#include "soak/RandomInput.h"

namespace {

/// Back grows likelier the longer one screen has had the keys, so that deep screens are reached and left.
constexpr int kUsualStay = 60;
constexpr int kMostBacks = 40;
/// Together with the Backs, longer than any time-out.
constexpr int kEscapePause = 1500;

/// The web engine keeps real time, so a run with it could not be replayed.
Driver::Options withoutWeb(Driver::Options options) {
    options.web = false;
    return options;
}

} // namespace

RandomInput::RandomInput(Driver::Options options, const QString& scriptPath)
    : _chance(options.seed), _script(scriptPath), _size(options.size), _driver(withoutWeb(options)) {
    // Unbuffered, so that the command that crashes the process is already in the file.
    if (!_script.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot write " + scriptPath.toStdString());
    run(QString("# qiko-drive --no-web --seed %1 --date %2 --size %3x%4%5%6")
            .arg(options.seed)
            .arg(options.date.toString(Qt::ISODate))
            .arg(_size.width())
            .arg(_size.height())
            .arg(options.android ? " --android" : "", options.wifi ? "" : " --no-wifi"));
}

QString RandomInput::anyKey() {
    static const QStringList kKeys{"ok",    "ok",    "ok", "left", "left", "right",
                                   "right", "right", "up", "up",   "down", "down"};
    // Starts at 60 in 3600, or 1 in 60; after 60 inputs on the same screen it is 180 in 3600, or 1
    // in 20.
    if (below(kUsualStay * kUsualStay) < kUsualStay + 2 * _stay)
        return "back";
    return below(40) == 0 ? "menu" : kKeys[below(static_cast<int>(kKeys.size()))];
}

QString RandomInput::nextInput() {
    // Shares in a thousand: 900 presses, 50 holds, 20 waits, 8 clicks, 4 texts, 10 deactivations,
    // 3 lone key edges and 5 faults. The tests rely on their order.
    const int lot = below(1000);
    if (lot < 900)
        return "press " + anyKey();
    if (lot < 950) {
        const QString key = anyKey();
        return QString("hold %1 %2").arg(key).arg(300 + below(2500));
    }
    if (lot < 970)
        return QString("wait %1").arg(below(20'000));
    if (lot < 978) {
        const int x = below(_size.width());
        return QString("click %1 %2").arg(x).arg(below(_size.height()));
    }
    if (lot < 982)
        return below(2) == 0 ? "type shan" : "type 246810";
    if (lot < 992) {
        // At input 10 this gives 11, 12 or 13, so one to three more inputs meet the inactive
        // player.
        _remedies.insert(_inputs + 1 + below(3), "activate");
        return "deactivate";
    }
    if (lot < 995) {
        // A key-up that is lost, or comes to another screen than its key-down did.
        const QString edge = below(2) == 0 ? "down " : "up ";
        return edge + anyKey();
    }
    // A stall takes real seconds, so it is the rarest.
    static const QStringList kFaults{"refuse", "refuse",   "cut",      "cut",
                                     "cut",    "nonsense", "nonsense", "stall"};
    _remedies.insert(_inputs + 1 + below(30), "fault none");
    return "fault " + kFaults[below(static_cast<int>(kFaults.size()))];
}

void RandomInput::wander(int inputs) {
    static const QList<int> kPauses{0, 0, 1, 100, 300, 600, 600, 900, 900, 1500};
    for (const int last = _inputs + inputs; _inputs < last && !_driver.exited(); ++_inputs) {
        const QString scene = _driver.keyOwner();
        // `exchange` stores the new scene and gives the old one, so a change of scene sets the
        // count back to 0.
        _stay = std::exchange(_scene, scene) == scene ? _stay + 1 : 0;
        ++_visits[scene];

        run(nextInput());
        if (const int pause = kPauses[below(static_cast<int>(kPauses.size()))])
            run(QString("wait %1").arg(pause));
        // Several remedies can fall due at the same input, hence the loop and the multimap.
        while (_remedies.contains(_inputs))
            run(_remedies.take(_inputs));
        _driver.window().paint();
    }
}

bool RandomInput::escape() {
    // The remedy for a deactivation may still be due. A server fault is left on, so the way out
    // has to work under it too.
    run("activate");
    for (int back = 0; back < kMostBacks && !_driver.exited(); ++back) {
        run(QString("wait %1").arg(kEscapePause));
        // The scene must be alone and hold the keys itself.
        if (_driver.scenes() == QStringList{"MainScene"} || _driver.scenes() == QStringList{"StartScene"})
            return _driver.keyOwner() == _driver.scenes().front();
        run("press back");
    }
    // A player that Back has made exit is not trapped.
    return _driver.exited();
}

void RandomInput::run(const QString& command) {
    // Written before it is executed; the other way round, a crash would leave its own cause out of
    // the replay.
    _script.write(command.toUtf8() + '\n');
    const auto answer = _driver.execute(command);
    if (!answer)
        return;
    if (answer->contains("error"))
        throw std::runtime_error(answer->value("error").toString().toStdString());
    for (const auto& name : answer->value("missing").toArray()) {
        if (!_missing.contains(name.toString()))
            _missing.append(name.toString());
    }
}
