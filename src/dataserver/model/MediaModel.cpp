/*
 * Answers lookups in the media catalogue, replaces its file when the server offers a newer one,
 * and rates texts by the share of their characters found in the user's studied lists. The ratings
 * are stored with the items, so that a search can sort by them in SQL; `updateSzl` has to run
 * after the lists change, or the order stays that of the old lists. An update runs as an errand of
 * its own and closes the shared catalogue before it exchanges the file.
 */
#include "dataserver/model/MediaModel.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/ChineseText.h"
#include "dataserver/utils/Errand.h"
#include "dataserver/utils/LooseJson.h"
#include "frame/ui/Global.h"
#include "pinyin/utils/PyUtil.h"

#include <bitset>

namespace {

// The folder is the first value to bind. Folder 5 matches rows whose avtid is 5, while -1 is in
// the list of each row and so matches them all.
const QString kItemsOfFolder = "SELECT * FROM av_data_info WHERE ? IN (-1, avtid) AND ";
// Names the columns that the queries below read, so a new column in a query belongs here too: a
// download is checked against this list before it is installed.
const QStringList kContents{"avid, avtid, tname, av_url, ksc_url, szlbuf, szl, szl_grade FROM av_data_info",
                            "id, type, title, title_py, content, content_py FROM av_py"};

} // namespace

const QStringList& MediaModel::contents() {
    return kContents;
}

namespace {

QString cataloguePath() {
    return AppFile::inRoot("", "media_v14.db");
}

// One bit for each UTF-16 code unit, 8 KB in all, so a lookup costs the same however long the
// studied list is. Repeated characters in a text count each time: with two of three known the
// result is 200 / 3, cut down to 66.
class CharacterSet {
public:
    explicit CharacterSet(const QString& characters) {
        for (const QChar character : characters)
            _members.set(character.unicode());
    }

    int percentageOf(const QString& text) const {
        const qint64 count =
            std::ranges::count_if(text, [this](QChar character) { return _members[character.unicode()]; });
        return text.isEmpty() ? 0 : static_cast<int>(count * 100 / text.size());
    }

private:
    std::bitset<0x10000> _members;
};

Ref<MediaInfo> toMediaInfo(const Sql::Row& row) {
    auto info = make<MediaInfo>(row.number("avid"), row.number("avtid"), row.text("tname"));
    info->_av_url = row.text("av_url");
    info->_ksc_url = row.text("ksc_url");
    info->_szlbuf = row.text("szlbuf");
    info->_szl = row.number("szl");
    info->_szl_grade = row.number("szl_grade");
    return info;
}

// Runs from the descriptor to the download to the exchange. The new file is written beside the
// catalogue under another name, so the present one stays usable until the download has passed its
// check.
class CatalogueUpdate : public Errand {
public:
    void start() {
        beginErrand();
        Http::get(Global::STR_DATA_ROOT_URL() + "/edu/media_url.bin", {this, &CatalogueUpdate::onDescriptor},
                  {}, Ceilings::kList);
    }

private:
    void onDescriptor(const Bytes& reply) {
        const QJsonValue descriptor = LooseJson::parse(reply);
        _version = LooseJson::number(descriptor["version"]).value_or(0);
        // A reply without a readable version counts as 0.
        if (_version <= Global::getMediaVersion())
            return endErrand();
        _download = make<DLFile>(DLFile::StatusCallback{this, &CatalogueUpdate::onDownloaded});
        _download->load(descriptor["url"].toString(), _path, Ceilings::kCatalogue);
    }

    void onDownloaded(DLFile::Status status) {
        if (status == DLFile::SUCCESS && SqliteUtil::holds(_path, kContents)) {
            MediaModel::close();
            if (SqliteUtil::replace(cataloguePath(), _path)) {
                // The version is stored only after the exchange has succeeded; otherwise a failed
                // one would pass for installed and not be tried again.
                Global::setMediaVersion(_version);
                Global::_userInfo->initHzStudyedInfo(true);
            }
        }
        Files::remove(_path);
        endErrand();
    }

    const QString _path = cataloguePath() + ".new";
    int _version = 0;
    Ref<DLFile> _download;
};

} // namespace

void MediaModel::download() {
    make<CatalogueUpdate>()->start();
}

int MediaModel::getSzl(const QString& text) {
    return CharacterSet(Global::_userInfo->_studyedBuf).percentageOf(text);
}

int MediaModel::getSzlGrade(const QString& text) {
    return CharacterSet(Global::_userInfo->_studyedGradeBuf).percentageOf(text);
}

void MediaModel::openFile() {
    AppFile::seed(cataloguePath(), "data/media.db");
    open(cataloguePath(), Sql::Mode::Update);
}

Ref<MediaInfo> MediaModel::getMediaInfo(int avid) {
    return first("SELECT * FROM av_data_info WHERE avid = ?", {avid}, toMediaInfo).value_or(nullptr);
}

Ref<MediaInfo> MediaModel::getMediaInfoByName(const QString& title, int avtid) {
    return first(kItemsOfFolder + "tname = ?", {avtid, title}, toMediaInfo).value_or(nullptr);
}

// An empty text gives the pattern "%%", which matches every title; `getMediaList` relies on this.
// A NULL title would fail any LIKE, hence the `ifnull`. The avid settles ties, which keeps the
// order steady.
QList<Ref<MediaInfo>> MediaModel::searchMediaList(const QString& text, int avtid) {
    return all(kItemsOfFolder +
                   "ifnull(tname, '') LIKE ? ESCAPE '\\' ORDER BY szl DESC, szl_grade DESC, avid",
               {avtid, '%' + Sql::escapeLike(text) + '%'}, toMediaInfo);
}

std::optional<MediaPyInfo> MediaModel::getMediaPyInfo(const QString& title, int type) {
    return first("SELECT * FROM av_py WHERE title = ? AND type = ?", {title, type}, [](const Sql::Row& row) {
        MediaPyInfo info;
        info._id = row.number("id");
        info._type = row.number("type");
        info.setTitle(row.text("title"), row.text("title_py"));
        info.setContent(row.text("content"), row.text("content_py"));
        return info;
    });
}

// Pairs the Chinese characters of a title with the syllables of its pinyin by position, as far as
// the shorter of the two reaches. Digits are stripped from the converted syllable, so the tone
// plays no part. A character that occurs in several titles is returned several times.
QStringList MediaModel::getTitleHzBySpelling(const QString& letters) {
    QStringList found;
    for (const Sql::Row& row : query("SELECT title, title_py FROM av_py")) {
        const QString title = chineseOnly(row.text("title"));
        const QStringList syllables = row.text("title_py").split(' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < std::min(title.size(), syllables.size()); ++i) {
            if (PyUtil::toPyToneOfNum(syllables[i]).removeIf([](QChar c) { return c.isDigit(); }) == letters)
                found << title[i];
        }
    }
    return found;
}

// Builds both sets once for the whole catalogue, where `getSzl` and `getSzlGrade` build one at
// each call.
void MediaModel::updateSzl() {
    const CharacterSet taught(Global::_userInfo->_studyedBuf);
    const CharacterSet inCourse(Global::_userInfo->_studyedGradeBuf);
    const Sql::Rows rows = queryColumn("avid, szlbuf, szl, szl_grade", "av_data_info");
    begin();
    for (const Sql::Row& row : rows) {
        const QString text = row.text("szlbuf");
        const QVariant szl = taught.percentageOf(text);
        const QVariant grade = inCourse.percentageOf(text);
        // At most logins nothing has changed, and then nothing is written.
        if (szl != row.value("szl") || grade != row.value("szl_grade"))
            execute("UPDATE av_data_info SET szl = ?, szl_grade = ? WHERE avid = ?",
                    {szl, grade, row.value("avid")});
    }
    commit();
}
