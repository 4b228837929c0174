#include "frame/Installation.h"

#include "platform/core/IniFile.h"
#include "platform/core/Run.h"
#include "platform/io/Files.h"

#include <QRegularExpression>

namespace {

const QStringList kArrows{"left", "right", "up", "down"};
const QStringList kArrowsAndMenu = kArrows + QStringList{"menu"};

Key readKey(const IniFile& ini, const QString& key, const QStringList& choices) {
    constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Menu};
    return kKeys[ini.choice(key, choices)];
}

QString readFolder(const IniFile& ini, const QString& key) {
    return ini.text(key, R"((\{base\}|https?://[^/\s]+)(/\S*)?)", "an http or https address");
}

QString folderAddress(QString setting, const QString& base) {
    setting.replace("{base}", base);
    return setting.endsWith('/') ? setting : setting + '/';
}

Installation::Maintenance readMaintenance(const IniFile& ini) {
    constexpr int kHighestThreshold = 999;
    return {.wipeKey = readKey(ini, "maintenance/wipe_key", kArrowsAndMenu),
            .wipeThreshold = ini.number("maintenance/wipe_threshold", 1, kHighestThreshold),
            .firstDownloadKey = readKey(ini, "maintenance/download_first_key", kArrowsAndMenu),
            .secondDownloadKey = readKey(ini, "maintenance/download_second_key", kArrowsAndMenu),
            .downloadThreshold = ini.number("maintenance/download_threshold", 1, kHighestThreshold)};
}

} // namespace

Installation Installation::read(const QString& path) {
    const IniFile ini(path);
    Installation settings;
    if (!settings.setBaseAddress(ini.text("server/base")))
        ini.reject("server/base", "an address such as https://example.org, without a path");
    settings.secondMediaServer = readFolder(ini, "server/media");
    settings.bulkServer = readFolder(ini, "server/bulk");
    // What the sign-in dialog lets a teacher type.
    settings.institutionCode =
        ini.text("server/code", "[0-9a-zA-Z]{1,16}", "one to 16 digits or Latin letters");
    settings.deviceId = ini.text("server/device", R"((\d{4}-\d{4}-\d{4}-\d{7})?)",
                                 "nothing, or an id as 0000-0000-0000-0000000");
    settings.unlockKey = readKey(ini, "lock/key", kArrows);
    settings.unlockPresses = ini.number("lock/presses", 1, 20);
    settings.channelPresses = ini.number("lock/channel_presses", 1, 100);
    settings.updateKey = QByteArray::fromHex(
        ini.text("update/key", "([0-9a-fA-F]{64})?", "nothing, or 64 hexadecimal digits").toLatin1());
    settings.maintenance = readMaintenance(ini);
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
    return folderAddress(secondMediaServer, baseAddress);
}

QString Installation::bulkFolder() const {
    return folderAddress(bulkServer, baseAddress);
}
