#include "dataserver/utils/AdvertUtil.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/UpdateUtil.h"
#include "frame/Installation.h"
#include "frame/ui/Global.h"
#include "support/SmallSite.h"
#include "support/Walks.h"

#include <sodium.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray item(const char* id, const char* on, const QString& url, const char* end = "2026-03-18") {
    return QString("<item id='%1'><on>%2</on><starttime>2026-03-18</starttime><endtime>%3</endtime>"
                   "<url>%4</url></item>")
        .arg(id, on, end, url)
        .toUtf8();
}

/// A key pair made for one test.
struct Signer {
    Signer() { crypto_sign_keypair(bytes(publicKey), bytes(secretKey)); }

    static unsigned char* bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }

    QByteArray sign(QByteArray message) {
        QByteArray signature(crypto_sign_BYTES, 0);
        crypto_sign_detached(bytes(signature), nullptr, bytes(message), message.size(), bytes(secretKey));
        return signature;
    }

    QByteArray publicKey{crypto_sign_PUBLICKEYBYTES, 0}, secretKey{crypto_sign_SECRETKEYBYTES, 0};
};

} // namespace

TEST(AdvertTest, TheAdvertForAllComesFirstWhenItIsTheOnlyOneAndOn) {
    const QByteArray own = item("edu", "true", "own");
    const std::pair<QByteArray, const char*> cases[] = {
        {"<r>" + own + item("all", "true", "all") + "</r>", "all"},
        {"<r>" + item("all", "false", "all") + own + "</r>", "own"},
        {"<r>" + item("all", "true", "a") + item("all", "true", "b") + own + "</r>", "own"},
        {"<r>" + item("all", "true", "over", "2026-03-17") + own + "</r>", ""},
        {"<r>" + own + own + "</r>", ""},
        {"<r>" + own, ""},
        {"<!DOCTYPE r [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]><r>" + own + "</r>", ""},
        {"<r>" + item("all", "true", "<b>in</b>side") + "</r>", "side"},
        {"<r><x>" + item("all", "true", "deep") + "</x>" + own + "</r>", "own"},
        // Nested far deeper than a list goes, it is read no further.
        {"<r>" + own + QByteArray("<a>").repeated(20) + QByteArray("</a>").repeated(20) + "</r>", ""},
        {"{}", ""},
    };
    for (const auto& [list, shown] : cases) {
        const AdvertInfo advert = AdvertUtil::choose(list);
        EXPECT_EQ(advert.isDue("2026-03-18") ? advert._url : QString(), shown) << list.constData();
    }
}

TEST(VersionTest, VersionsAreComparedAsDottedNumbers) {
    for (const char* newer : {"1.10.0", "2", "1.9.0.1"})
        EXPECT_TRUE(UpdateUtil::isNewer(newer, "1.9.0")) << newer;
    for (const char* other : {"1.9", "1.9.0.0", "1.8.12", "", "2/../x", "2.0-beta", "2.0\n", "2..0"})
        EXPECT_FALSE(UpdateUtil::isNewer(other, "1.9.0")) << other;
}

class AdvertAndUpdateTest : public WalkTest {
protected:
    /// Has the server answer one request with `body`, and logs in again up to the main menu's start-up work.
    void logInAgainWith(const QString& request, const QByteArray& body) {
        server().setNonsense(body);
        server().setFault(StandIn::Fault::Nonsense, request);
        restart();
        awaitStartScreen();
        press("ok");
        until("MainScene");
        wait(kPause);
    }

    void offerUpdate() {
        options.android = true;
        logIn();
        other.emplace();
        other->put("app.apk.sig", signer.sign("package"));
        const QJsonObject offer{{"version", "1.10.0"},
                                {"info", "第一条\n" + QString("修正了一些问题\n").repeated(9) + "末一条"},
                                {"url", other->address("app.apk")}};
        logInAgainWith("update_demo.bin", QJsonDocument(offer).toJson());
        until("AppUpdateDlg");
        Installation::current().updateKey = signer.publicKey;
    }

    static QString packagePath() { return AppFile::getApkPath("1.10.0"); }

    Signer signer;
    std::optional<SmallSite> other;
};

TEST_F(AdvertAndUpdateTest, AnAdvertShowsUntilOkAndOneWithoutAPictureNotAtAll) {
    logIn();
    const QString folder = Global::STR_DATA_ROOT_URL() + "/advert/";
    logInAgainWith("advert.xml", "<r>" + item("edu", "true", folder + "advert.jpg") + "</r>");
    until("AdvertShowDlg");
    wait(60'000);
    press("left ok");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));

    logInAgainWith("advert.xml", "<r>" + item("edu", "true", folder + "advert.xml") + "</r>");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
}

TEST_F(AdvertAndUpdateTest, OnlyASignedPackageIsInstalled) {
    offerUpdate();
    EXPECT_TRUE(shows("发现新版本1.10.0"));
    press("ok");
    EXPECT_EQ(toast(), "下载APK失败！");

    other->put("app.apk", "packagE");
    press("ok");
    EXPECT_TRUE(toast().contains("未通过校验"));
    EXPECT_FALSE(Files::exists(packagePath()));

    other->put("app.apk", "package");
    Installation::current().updateKey.clear();
    press("ok");
    EXPECT_THAT(calls(), IsEmpty());

    Installation::current().updateKey = signer.publicKey;
    driver().press(Key::Ok);
    press("ok");
    EXPECT_TRUE(shows("正在安装..."));
    EXPECT_THAT(calls(), ElementsAre("installApk " + packagePath()));
}

TEST_F(AdvertAndUpdateTest, TheDownloadOutlastsItsDialogAndTheRunningVersionsPackageIsRemoved) {
    offerUpdate();
    other->put("app.apk", "package");
    driver().press(Key::Ok);
    press("back");
    EXPECT_THAT(calls(), ElementsAre("installApk " + packagePath()));

    const QString leftover = AppFile::getApkPath(Global::appVersionLabel());
    Files::write(leftover, "old");
    server().setFault(StandIn::Fault::None);
    restart();
    logIn();
    EXPECT_FALSE(Files::exists(leftover));
}
