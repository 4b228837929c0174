#pragma once

#include "dataserver/entry/MediaInfo.h"
#include "dataserver/entry/MediaPyInfo.h"
#include "dataserver/model/SharedModel.h"

/// The catalogue of songs, rhymes, poems and readings, ranked by how many of their characters the class
/// knows.
class MediaModel : public SharedModel<MediaModel> {
public:
    static constexpr int kEveryFolder = -1;

    static MediaModel& getInstance() { return instance(); }
    /// Installs the server's catalogue when it is newer.
    static void download();
    /// What a catalogue must hold to take the place of this one.
    static const QStringList& contents();
    /// The percentage of a text's characters that have been taught.
    static int getSzl(const QString& text);
    /// The percentage that belong to the current course.
    static int getSzlGrade(const QString& text);

    Ref<MediaInfo> getMediaInfo(int avid);
    Ref<MediaInfo> getMediaInfoByName(const QString& title, int avtid = kEveryFolder);
    /// The best known first.
    QList<Ref<MediaInfo>> getMediaList(int avtid) { return searchMediaList({}, avtid); }
    QList<Ref<MediaInfo>> searchMediaList(const QString& text, int avtid);
    std::optional<MediaPyInfo> getMediaPyInfo(const QString& title, int type);
    /// The characters of titles that are read as this toneless syllable, with "v" for "ü".
    QStringList getTitleHzBySpelling(const QString& letters);
    /// Recomputes both percentages of every item.
    void updateSzl();

private:
    void openFile() override;
};
