#include "frame/Installation.h"

#include "platform/core/IniFile.h"
#include "platform/core/Run.h"
#include "platform/io/Files.h"

#include <QRegularExpression>

namespace {

Key readArrow(const IniFile& ini, const QString& key) {
    constexpr Key kArrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
    return kArrows[ini.choice(key, {"left", "right", "up", "down"})];
}

} // namespace

Installation Installation::read(const QString& path) {
    const IniFile ini(path);
    Installation settings;
    if (!settings.setBaseAddress(ini.text("server/base")))
        ini.reject("server/base", "an address such as https://example.org, without a path");
    settings.secondMediaServer =
        ini.text("server/media", R"((\{base\}|https?://[^/\s]+)(/\S*)?)", "an http or https address");
    settings.institutionCode = ini.text("server/code", "[0-9]{6}", "six digits");
    settings.deviceId = ini.text("server/device", R"((\d{4}-\d{4}-\d{4}-\d{7})?)",
                                 "nothing, or an id as 0000-0000-0000-0000000");
    settings.unlockKey = readArrow(ini, "lock/key");
    settings.unlockPresses = ini.number("lock/presses", 1, 20);
    settings.channelPresses = ini.number("lock/channel_presses", 1, 100);
    settings.updateKey = QByteArray::fromHex(
        ini.text("update/key", "([0-9a-fA-F]{64})?", "nothing, or 64 hexadecimal digits").toLatin1());
    settings.cipher = CipherSettings::read(ini);
    return settings;
}

Installation& Installation::current() {
    return perRun<Installation>();
}

void Installation::configure(const QString& path, const QString& server) {
    current() = read(path.isEmpty() ? Files::resolve("qiko.ini") : path);
    if (!server.isEmpty() && !current().setBaseAddress(server))
        throw SettingsError("--server: expected an address such as https://example.org, without a path");
}

bool Installation::setBaseAddress(const QString& address) {
    const auto match = QRegularExpression(R"(^(https?://[^/\s]+)/?$)").match(address);
    if (match.hasMatch())
        baseAddress = match.captured(1);
    return match.hasMatch();
}

QString Installation::secondMediaFolder() const {
    const QString folder = QString(secondMediaServer).replace("{base}", baseAddress);
    return folder.endsWith('/') ? folder : folder + '/';
}
