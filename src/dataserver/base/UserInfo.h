#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

struct OrgInfo;

/// The signed-in institution, and the characters that its class counts as taught.
class UserInfo {
public:
    /// Fills the record from a login reply; an empty one changes nothing.
    void load(const QJsonObject& jsonArray);
    /// Saves the reply of a successful login, and loads it.
    void saveUserInfo(QJsonObject jsonArray);
    /// Loads the saved reply, its date moved on by the days since it was saved.
    void loadOffline();
    /// Closes the institution's databases. The fields keep their values.
    void unload();

    /// Recomputes both sets. The media catalogue is ranked anew when they changed, or `update` asks for it.
    void initHzStudyedInfo(bool update = false);
    bool hzIsStudyed(const QString& hz) const { return !hz.isEmpty() && _studyedBuf.contains(hz); }
    bool hzIsStudyedGrade(const QString& hz) const { return !hz.isEmpty() && _studyedGradeBuf.contains(hz); }

    int _id = -1;
    QString _orgCode;
    QString _eduname;
    QString _curtime; ///< The server's date, as YYYY-MM-DD.
    bool _offLine = false;
    bool _bgMusicOff = false;
    /// Null until the courses have been fetched.
    std::shared_ptr<OrgInfo> _orgInfo;
    /// The characters taught before the current course, and those of its lessons that have ended.
    QString _studyedBuf;
    /// The characters of all its lessons.
    QString _studyedGradeBuf;
};
