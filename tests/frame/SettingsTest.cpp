#include "frame/Installation.h"
#include "frame/com/velto/videoplay/VideoExtension.h"
#include "frame/ui/Global.h"
#include "platform/core/IniFile.h"
#include "support/PlatformTest.h"

#include <QDirIterator>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Answering : Extension {
    QVariant call(const QString& operation, const QVariant& argument) override {
        calls << operation + ' ' + argument.toString();
        return reply;
    }

    QString reply;
    QStringList calls;
};

} // namespace

class SettingsTest : public PlatformTest {};

TEST_F(SettingsTest, DefaultsHoldUntilSetAndEverythingSurvivesARestart) {
    EXPECT_TRUE(Global::SubtitleIsShowOn());
    EXPECT_EQ(Global::getMediaVersion(), 3);
    Global::setUserLujingMode({});
    EXPECT_THAT(Global::getUserLujingMode(), ElementsAre(12, 13, 14));

    Global::setSubtitleOnOffMode(false);
    Global::setDataVersion(-5);
    Global::_isLujingMode = true;
    Global::_lujingMode = {1, 14};
    Global::saveLujingMode();
    const QString id = Global::getUUId();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9]{4}-[0-9]{4}-[0-9]{4}-[0-9]{7}"));

    restartRun();
    Random::seed(2);
    EXPECT_FALSE(Global::isLujingVisible(0));
    Global::initLujingMode();
    EXPECT_TRUE(Global::isLujingVisible(0) && Global::isLujingVisible(13));
    EXPECT_FALSE(Global::isLujingVisible(1));
    EXPECT_FALSE(Global::SubtitleIsShowOn());
    EXPECT_EQ(Global::getDataVersion(), 0);
    EXPECT_EQ(Global::getUUId(), id);
}

TEST_F(SettingsTest, OnlyItsOwnerCanReadTheStoreThatHoldsTheCode) {
    Global::setAccount("135790");
    QDirIterator files(Files::folders().storage, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    EXPECT_FALSE(QFile::permissions(files.next()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(SettingsTest, AMalformedSettingNamesTheFileTheKeyAndWhatWasExpected) {
    const QString path = home.filePath("bad.ini");
    Files::write(path, Files::read("qiko.ini")->replace("key = up", "key = sideways"));
    try {
        Installation::read(path);
        FAIL() << "accepted";
    } catch (const SettingsError& error) {
        EXPECT_THAT(error.what(), HasSubstr("bad.ini: lock/key: expected one of left, right, up, down"));
    }

    // The same codes as the sign-in dialog takes.
    const std::pair<QString, bool> codes[] = {{"246810", true},         {"Sun1", true},
                                              {QString(16, 'a'), true}, {QString(17, 'a'), false},
                                              {"sun-1", false},         {"", false}};
    for (const auto& [code, taken] : codes) {
        Files::write(path, Files::read("qiko.ini")->replace("code = 246810", ("code = " + code).toUtf8()));
        bool accepted = true;
        try {
            EXPECT_EQ(Installation::read(path).institutionCode, code);
        } catch (const SettingsError& error) {
            accepted = false;
            EXPECT_THAT(error.what(), HasSubstr("server/code"));
        }
        EXPECT_EQ(accepted, taken) << code.toStdString();
    }
}

TEST_F(SettingsTest, TheExtensionsAreAskedOnAndroidOnly) {
    const auto info = make<Answering>();
    Device::current().extensions["com.velto.devinfo"] = info;
    Global::installApp("file:///a.apk");
    EXPECT_TRUE(Global::isWifi());
    EXPECT_TRUE(info->calls.isEmpty());

    Device::current().manufacturer = "Android Linux";
    Global::installApp("file:///a.apk");
    EXPECT_THAT(info->calls, ElementsAre("installApk /a.apk"));
    for (const auto& [reply, wifi] :
         {std::pair{R"({"type":3})", true}, {R"({"type":2})", false}, {"[1]", false}}) {
        info->reply = reply;
        EXPECT_EQ(Global::isWifi(), wifi) << reply;
    }
}

TEST_F(SettingsTest, TheVideoBridgeTriesAgainUntilItsExtensionOpens) {
    VideoExtension::getInstance().PlayVideo("lost");
    const auto player = make<Answering>();
    Device::current().extensions["com.velto.videoplay"] = player;
    VideoExtension::getInstance().PlayVideo("a.mp4");
    EXPECT_THAT(player->calls, ElementsAre("PlayVideo a.mp4"));

    QString level;
    VideoExtension::getInstance().addEventListener(EventType<VideoEvent>{"ended"}, Run::owner(),
                                                   [&](const VideoEvent& e) { level = e.data; });
    player->dispatchEvent(ExtensionStatus("ended", "info"));
    EXPECT_EQ(level, "info");
}
