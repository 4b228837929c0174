#include "dataserver/utils/UpdateUtil.h"

#include "dataserver/ui/dialog/AppUpdateDlg.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/LooseJson.h"
#include "platform/io/Http.h"

#include <QRegularExpression>
#include <QVersionNumber>

bool UpdateUtil::isNewer(const QString& offered, const QString& running) {
    static const QRegularExpression dottedNumbers(R"(\A[0-9]{1,9}(\.[0-9]{1,9}){0,7}\z)");
    return dottedNumbers.match(offered).hasMatch() && QVersionNumber::fromString(offered).normalized() >
                                                          QVersionNumber::fromString(running).normalized();
}

bool UpdateUtil::load() {
    Http::get(Global::APK_UPDATE_INFO_URL(), {this, &UpdateUtil::check}, {}, Ceilings::kList);
    return true;
}

void UpdateUtil::check(const Bytes& descriptor) {
    const QJsonValue offer = LooseJson::parse(descriptor);
    if (!offer.isObject())
        return;
    const QString version = offer["version"].toString();
    if (isNewer(version, Global::appVersionLabel()))
        make<AppUpdateDlg>(AppPackage{version, offer["info"].toString(), offer["url"].toString()})
            ->startScene();
    else
        Files::remove(AppFile::getApkPath(Global::appVersionLabel()));
}
