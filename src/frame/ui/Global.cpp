#include "frame/ui/Global.h"

#include "dataserver/model/HzModel.h"
#include "frame/Installation.h"
#include "frame/com/velto/devinfo/devinfo.h"
#include "frame/ui/Toast.h"
#include "platform/core/Random.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

#include <QJsonArray>

Ref<Container> Global::_uic;

namespace {

constexpr int kShippedMediaVersion = 3;

const Run::Reset kReset([] {
    Global::_uic = nullptr;
    Global::_hzStringAll.clear();
    Global::_scaleX = Global::_scaleY = 1;
    Global::_visibleWidth = Global::WIDTH;
    Global::_visibleHeight = Global::HEIGHT;
    Global::_isLujingMode = false;
    Global::_lujingMode.clear();
});

QList<int> storedNumbers(const QString& key) {
    QList<int> numbers;
    for (const auto& value : Global::_so->value(key).toArray())
        numbers.append(value.toInt());
    return numbers;
}

QJsonArray toJson(const QList<int>& numbers) {
    QJsonArray array;
    std::ranges::copy(numbers, std::back_inserter(array));
    return array;
}

QString lxDataKey(int dataId) {
    return "_lxdata_" + QString::number(dataId);
}

/// The id that this device made for itself, for an installation that configures none.
struct OwnDeviceId {
    OwnDeviceId() {
        Store store("device");
        id = store.value("id").toString();
        if (!id.isEmpty())
            return;
        for (const QChar place : QStringView(u"0000-0000-0000-0000000"))
            id += place == '-' ? place : QChar('0' + Random::below(10));
        store.set("id", id);
    }

    QString id;
};

} // namespace

QString Global::STR_NET_URL() {
    return Installation::current().baseAddress;
}

QString Global::LANBO_DATA_URL() {
    return Installation::current().secondMediaFolder();
}

void Global::setAccount(const QString& account) {
    _so->set("_Account", account.isNull() ? QJsonValue() : account);
}

bool Global::isCanLogin() {
    return !getAccount().isEmpty() && _so->value("jsonArray").isObject();
}

int Global::getDataVersion() {
    return std::max(_so->value("_dataVersion").toInt(), 0);
}

int Global::getMediaVersion() {
    return std::max(_so->value("_mediaVersion").toInt(), kShippedMediaVersion);
}

int Global::getLxDataVersion(int dataId) {
    return _so->value(lxDataKey(dataId)).toInt();
}

void Global::setLxDataVersion(int dataId, int version) {
    _so->set(lxDataKey(dataId), version);
}

bool Global::SubtitleIsShowOn() {
    if (!_so->contains("_subtitleShowOn"))
        setSubtitleOnOffMode(true);
    return _so->value("_subtitleShowOn").toBool();
}

void Global::initLujingMode() {
    _lujingMode = storedNumbers("_lujingMode");
    _isLujingMode = _so->value("_isLujingMode").toBool();
}

void Global::saveLujingMode() {
    _so->setAll({{"_lujingMode", toJson(_lujingMode)}, {"_isLujingMode", _isLujingMode}});
}

QList<int> Global::getUserLujingMode() {
    if (storedNumbers("_userLujingMode").isEmpty())
        setUserLujingMode({12, 13, 14});
    return storedNumbers("_userLujingMode");
}

void Global::setUserLujingMode(const QList<int>& userMode) {
    _so->set("_userLujingMode", toJson(userMode));
}

bool Global::supportBanduHz(const QString& hz) {
    if (hz.isEmpty())
        return false;
    if (_hzStringAll.isNull())
        _hzStringAll = HzModel::getHzStringAll();
    return _hzStringAll.contains(hz);
}

bool Global::isAndroid() {
    return Device::current().manufacturer.contains("android", Qt::CaseInsensitive);
}

bool Global::isIos() {
    return Device::current().manufacturer.contains("ios", Qt::CaseInsensitive);
}

bool Global::isWifi() {
    if (!isAndroid())
        return true;
    const int type = perRun<devinfo>().getNetStatus();
    return type == 1 || type == 3;
}

QString Global::appVersionLabel() {
    return Device::current().version;
}

void Global::keepAwake(bool bOffOn) {
    if (bOffOn)
        Device::current().keepAwake();
}

void Global::installApp(const QString& appFile) {
    constexpr QLatin1String kScheme("file://");
    if (isAndroid())
        perRun<devinfo>().installApk(appFile.startsWith(kScheme) ? appFile.mid(kScheme.size()) : appFile);
}

QString Global::getUUId() {
    const QString& configured = Installation::current().deviceId;
    return configured.isEmpty() ? perRun<OwnDeviceId>().id : configured;
}

void Global::setTextFieldStyle(TextField* tf, int maxChar, bool bPassword, const QString& restrict,
                               int txtSize) {
    if (!tf)
        return;
    tf->setFormat({.font = ENFONT, .size = static_cast<double>(txtSize)});
    tf->setInput({.maxLength = maxChar, .allowed = restrict, .masked = bPassword});
}

void Global::alert(const QString& str, int times, Action endCb) {
    perRun<Toast>().show(str, times, std::move(endCb));
}
