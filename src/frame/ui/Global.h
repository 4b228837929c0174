#pragma once

#include "dataserver/base/UserInfo.h"
#include "dataserver/utils/DataUtil.h"
#include "platform/core/Callback.h"
#include "platform/core/Run.h"
#include "platform/io/Store.h"
#include "platform/text/TextFormat.h"

#include <QList>
#include <QString>

class Container;
class TextField;

/// The local settings store.
struct SettingsStore : Store {
    SettingsStore() : Store("com.velto.qiko") {}
};

/// What every part of the player shares: the settings, the state of the run, the server's addresses, a few
/// messages and the toast. Every setter has reached the disk when it returns.
class Global {
public:
    Global() = delete;

    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    static constexpr int DIALOG_TEXT_SIZE = 32;
    static constexpr Font CHFONT = Font::Character;
    static constexpr Font PYFONT = Font::Pinyin;
    static constexpr Font ENFONT = Font::Device;
    static constexpr auto TV_PLATFORM = "edu";

    static constexpr auto STR_EXIT_APP = "再按一次退出";
    static constexpr auto STR_USERORPASSWD_NULL = "用户名或密码不能为空";
    static constexpr auto STR_LOGINING = "正在登录，请稍候.....";
    static constexpr auto STUDY_NOTANY_HZ = "本班级课程，还没有学习任何汉字哦，去学一学吧！!";

    // The state of the run.
    static constexpr PerRun<SettingsStore> _so{};
    static constexpr PerRun<UserInfo> _userInfo{};
    /// The dictionary.
    static constexpr PerRun<DataUtil> _data{};
    /// Every character that the lexicon holds; null until it is first needed.
    static inline QString _hzStringAll;
    /// The one container of all scenes.
    static Ref<Container> _uic;
    static inline double _scaleX = 1, _scaleY = 1;
    static inline int _visibleWidth = WIDTH, _visibleHeight = HEIGHT;
    static inline bool _isLujingMode = false;
    /// The segments that selective play shows, counted from 1.
    static inline QList<int> _lujingMode;

    // The server's addresses.
    static QString STR_NET_URL();
    static QString STR_APPLINK_URL() { return STR_NEW_ROOT_URL() + "v3/applink_v3.php"; }
    static QString STR_NEW_ROOT_URL() { return STR_NET_URL() + "/app/qiko/"; }
    static QString STR_DATA_ROOT_URL() { return STR_NEW_ROOT_URL() + "upload"; }
    static QString APK_UPDATE_INFO_URL() { return STR_DATA_ROOT_URL() + "/apk_edu/update_demo.bin"; }
    static QString APP_ADVERT_URL() { return STR_DATA_ROOT_URL() + "/advert/advert.xml"; }
    static QString PY_O_EXPIAN_URL() { return STR_DATA_ROOT_URL() + "/edu/html/py_o.html"; }
    static QString KRY_VIDEO_URL() { return STR_DATA_ROOT_URL() + "/video/kry.swf"; }
    static QString VQ_VIDEO2_MP4_URL() { return STR_DATA_ROOT_URL() + "/video/vq2.mp4"; }
    static QString VQ_VIDEO3_MP4_URL() { return STR_DATA_ROOT_URL() + "/video/vq3.mp4"; }
    static QString MEDIA_DOWNLOAD_ROOT() { return STR_NEW_ROOT_URL() + "edu_data/"; }
    /// The second media server's folder.
    static QString LANBO_DATA_URL();

    // Settings.
    static bool kscUnZip() { return _so->value("_kscUnZip").toBool(); }
    static void setKscUnZip(bool kscUnZip) { _so->set("_kscUnZip", kscUnZip); }
    static QString getAccount() { return _so->value("_Account").toString(); }
    /// A null text clears the account.
    static void setAccount(const QString& account);
    static bool isCanLogin();
    static int getSpeakMode() { return _so->value("_speakMode").toInt(); }
    static void setSpeakMode(int mode) { _so->set("_speakMode", mode); }
    static int getDataVersion();
    static void setDataVersion(int ver) { _so->set("_dataVersion", ver); }
    static int getMediaVersion();
    static void setMediaVersion(int ver) { _so->set("_mediaVersion", ver); }
    static int getLxDataVersion(int dataId);
    static void setLxDataVersion(int dataId, int version);
    static int getTextShowMode() { return _so->value("_textShowMode").toInt(); }
    static void setTextShowMode(int mode) { _so->set("_textShowMode", mode); }
    static bool pyIsShowOn() { return _so->value("_pyShowOn").toBool(); }
    static void setPyOnOffMode(bool showOn) { _so->set("_pyShowOn", showOn); }
    static bool SubtitleIsShowOn();
    static void setSubtitleOnOffMode(bool showOn) { _so->set("_subtitleShowOn", showOn); }
    static int getLoopType() { return _so->value("_loopType").toInt(); }
    static void setLoopType(int loopType) { _so->set("_loopType", loopType); }
    static bool pyVideoStudyOn() { return _so->value("_pyVideoStudyOn").toBool(); }
    static void setPyVideoStudyOn(bool on) { _so->set("_pyVideoStudyOn", on); }

    // Selective play.
    static void initLujingMode();
    static void saveLujingMode();
    /// `index` counts segments from 0.
    static bool isLujingVisible(int index) { return _isLujingMode && _lujingMode.contains(index + 1); }
    static QList<int> getUserLujingMode();
    static void setUserLujingMode(const QList<int>& userMode);

    /// Whether the lexicon holds the character, so that it can be studied from a subtitle line.
    static bool supportBanduHz(const QString& hz);

    // The device.
    static bool isAndroid();
    static bool isIos();
    static bool isWifi();
    static QString appVersionLabel();
    /// Once on, it stays on for the run.
    static void keepAwake(bool bOffOn);
    static void installApp(const QString& appFile);
    static QString getUUId();

    /// Makes an input field of `tf`. `restrict` names the allowed characters, as "0-9a-zA-Z".
    static void setTextFieldStyle(TextField* tf, int maxChar, bool bPassword = false,
                                  const QString& restrict = {}, int txtSize = 42);

    /// Shows the toast for `times` milliseconds. It replaces the one on display, whose `endCb` is then never
    /// called.
    static void alert(const QString& str, int times = 4000, Action endCb = {});
};
