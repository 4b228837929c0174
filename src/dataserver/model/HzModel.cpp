/*
 * Answers questions about characters, pinyin, rhymes and movies from one read-only database that
 * its functions share. `load` has to open it before the queries are of use, and `unload` releases
 * it. Rows are turned into entries by small converters, and a lookup that finds nothing gives
 * null, no value or an empty text. The blending queries build their SQL from shared fragments, so
 * a change to one of these affects several methods.
 */
#include "dataserver/model/HzModel.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "dataserver/utils/SqliteUtil.h"
#include "platform/core/Run.h"

namespace {

constexpr auto kSeed = "data/hz.db";

// The rows from 1597 on are syllables that the blending study does not build.
const QString kTwoParts = " AND ym1 <> '' AND ifnull(ym2, '') = '' AND id < 1597 ORDER BY rowid";
// A null `ym2` fails this comparison as well as an empty one, so no `ifnull` is needed here; the
// two-part condition needs it to let nulls through.
const QString kThreeParts = " AND ym1 <> '' AND ym2 <> '' AND id < 1597 ORDER BY rowid";
// What follows the medial, computed from the whole final: "uang" with the medial "u" leaves "ang".
const QString kRemainder = "replace(ym, ym1, '')";
// In SQL, joining a text with null gives null, so a syllable without an initial would never match
// if `ifnull` were left out. "b" and "a" give "ba"; null and "ai" give "ai".
const QString kToneless = "ifnull(sm, '') || ifnull(ym, '')";

struct Lexicon : SqliteUtil {};

SqliteUtil& db() {
    return perRun<Lexicon>();
}

// Each query that uses this has to supply a column named "story" besides those of `hzinfo`.
Ref<HzInfo> toHzInfo(const Sql::Row& row) {
    auto info = make<HzInfo>();
    info->_id = row.number("id");
    info->_hz = row.text("hz");
    info->_py = row.text("py");
    info->_bs = row.text("bs");
    info->_pyAll = row.text("py_all");
    info->_ci = row.text("ci");
    info->_jz = row.text("jz");
    info->_story = row.text("story");
    return info;
}

PyExtraInfo toPyExtraInfo(const Sql::Row& row) {
    return {._id = row.number("id"),
            ._sm = row.text("sm"),
            ._ym = row.text("ym"),
            ._ym1 = row.text("ym1"),
            ._ym2 = row.text("ym2"),
            ._tone = row.number("tone"),
            ._py = row.text("py"),
            ._type = row.number("type"),
            ._ci = row.text("ci"),
            ._ciPy = row.text("cipy"),
            ._pdSound = row.text("pdsound"),
            ._pdSound1 = row.text("pdsound1"),
            ._pdSound2 = row.text("pdsound2"),
            ._pdPy = row.text("pdpy"),
            ._ciSound = row.text("cisound"),
            ._ciImage = row.text("ciimage")};
}

// `wanted` and `given` are pasted into the statement, since SQL cannot bind column names, and must
// therefore be constants of this code. Only `value` may come from outside, and it is bound.
QStringList partners(const QString& wanted, const QString& given, const QString& value) {
    QStringList found =
        db().texts("SELECT " + wanted + " FROM pyextra WHERE " + given + " = ?" + kTwoParts, {value});
    // The table has a row for each tone of a syllable, so the same partner can come up several
    // times. The first occurrence stays, which keeps the table's order.
    found.removeDuplicates();
    return found;
}

// Groups the partners under their medial, in the order in which the medials first appear. For the
// initial "g", rows with the finals "uang" and "uai" and the medial "u" give one entry "u" with
// "ang" and "ai".
QList<ThreePy> partnersByMedial(const QString& wanted, const QString& given, const QString& value) {
    QList<ThreePy> medials;
    // The alias lets the loop read the column by one name, whether `wanted` is a plain column or
    // an expression.
    const QString sql =
        "SELECT ym1, " + wanted + " AS partner FROM pyextra WHERE " + given + " = ?" + kThreeParts;
    for (const Sql::Row& row : db().query(sql, {value})) {
        const auto known = std::ranges::find(medials, row.text("ym1"), &ThreePy::_pyJm);
        // The reference is used only within this round, because appending another medial later may
        // move the list's elements.
        ThreePy& medial = known != medials.end() ? *known : medials.emplace_back(ThreePy{row.text("ym1")});
        medial.addSmOrYm(row.text("partner"));
    }
    return medials;
}

} // namespace

bool HzModel::load() {
    // False also means that the lexicon was open already, so a caller cannot take it as a failure
    // without further checks.
    if (db().isOpen())
        return false;
    const QString path = LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_HZ_DB);
    AppFile::seed(path, kSeed);
    // When the copy failed for want of room, an empty lexicon in its place would hide the seed for good.
    return db().open(path, Sql::Mode::Read) || db().open(kSeed, Sql::Mode::Read);
}

void HzModel::unload() {
    db().release();
}

// The story comes from a subquery, so a character without one is still found. With several
// stories, the one stored first is taken.
Ref<HzInfo> HzModel::getHzInfo(const QString& hz) {
    // The story is looked up for the one row found: a join would make an index of all the stories first,
    // at every call, which cost more than the rest of a frame that shows a new character.
    return db()
        .first(
            "SELECT h.*, (SELECT s.story FROM hzstory s WHERE s.hz = h.hz ORDER BY s.rowid LIMIT 1) AS story "
            "FROM hzinfo h WHERE h.hz = ?",
            {hz}, toHzInfo)
        .value_or(nullptr);
}

// Unlike `getHzInfo`, this joins the stories, so characters without one are passed over. Among
// those whose `py` matches, the first in the table is returned.
Ref<HzInfo> HzModel::getHzInfoByPy(const QString& py) {
    return db()
        .first(
            "SELECT h.*, s.story FROM hzinfo h JOIN hzstory s ON s.hz = h.hz WHERE h.py = ? ORDER BY h.rowid",
            {py}, toHzInfo)
        .value_or(nullptr);
}

bool HzModel::hzExist(const QString& hz) {
    return db().firstText("SELECT hz FROM hzinfo WHERE hz = ?", {hz}).has_value();
}

QString HzModel::getHzStringAll() {
    return db().texts("SELECT hz FROM hzinfo ORDER BY rowid").join("");
}

std::optional<HzModel::HzTest> HzModel::getHzTestInfo(const QString& hz) {
    return db().first("SELECT * FROM hztest WHERE hz = ?", {hz}, [](const Sql::Row& row) {
        return HzTest{row.text("hz"), row.text("ci"), row.text("asw")};
    });
}

QStringList HzModel::getYmBySm(const QString& sm) {
    return partners("ym", "sm", sm);
}

QStringList HzModel::getSmByYm(const QString& ym) {
    return partners("sm", "ym", ym);
}

// The initial is given and the remainders are sought; `getThreePyByYm` goes the other way.
QList<ThreePy> HzModel::getThreePyBySm(const QString& sm) {
    return partnersByMedial(kRemainder, "sm", sm);
}

QList<ThreePy> HzModel::getThreePyByYm(const QString& ym) {
    // The remainder is an expression here, and it stands in the condition: "ang" finds the rows
    // whose final without its medial is "ang", and collects their initials.
    return partnersByMedial("sm", kRemainder, ym);
}

// Takes a syllable without tone mark, such as "ba", and gives its rows in the table's order. Rows
// with tone 0 are left out.
QList<PyExtraInfo> HzModel::getPyExtraBySmYm(const QString& smym) {
    return db().all("SELECT * FROM pyextra WHERE " + kToneless + " = ? AND tone > 0 ORDER BY rowid", {smym},
                    toPyExtraInfo);
}

std::optional<PyExtraInfo> HzModel::getPyExtraByPy(const QString& py) {
    // Takes both spellings, with the one bound value used twice. "bà" matches its own row by `py`,
    // while "ba" can match the rows of several tones, of which the lowest tone comes first.
    return db().first("SELECT * FROM pyextra WHERE py = ?1 OR " + kToneless + " = ?1 ORDER BY tone, rowid",
                      {py}, toPyExtraInfo);
}

std::optional<PyExtraInfo> HzModel::getPyExtraByCy(const QString& cy) {
    // Rows without an example word hold an empty one.
    return cy.isEmpty() ? std::nullopt
                        : db().first("SELECT * FROM pyextra WHERE ci = ?", {cy}, toPyExtraInfo);
}

bool HzModel::existPyExtra(const QString& py) {
    // What counts is that a row was found, not what its text holds. Unlike `getPyExtraByPy`, this
    // does not accept the spelling without tone for a toned row.
    return !py.isEmpty() && db().firstText("SELECT py FROM pyextra WHERE py = ?", {py});
}

std::optional<PyEntry> HzModel::getPyInfo(const QString& py) {
    return db().first("SELECT * FROM pyinfo WHERE py = ?", {py}, [](const Sql::Row& row) {
        return PyEntry{._id = row.number("id"),
                       ._py = row.text("py"),
                       ._describe = row.text("describe"),
                       ._videoWrite = row.text("video_write"),
                       ._pyTalkImage = row.text("img_ext"),
                       ._pyTalkText = row.text("img_desc"),
                       ._pyImageFrame = row.number("image"),
                       ._pyVideoUrl = row.text("video"),
                       ._pySound = row.text("sound"),
                       ._pySoundDesc = row.text("desc_sound")};
    });
}

std::optional<HzModel::PyRhyme> HzModel::getPyTyInfo(const QString& py) {
    return db().first("SELECT * FROM pyty WHERE py = ?", {py}, [](const Sql::Row& row) {
        return PyRhyme{row.text("py"), row.text("ty")};
    });
}

std::optional<PyTyBanduInfo> HzModel::getPyTyBanduInfo(const QString& py) {
    // The query reads only the characters, so the entry gets its pinyin from the argument.
    return db().first("SELECT hzs FROM pyty_bd WHERE py = ?", {py},
                      [&](const Sql::Row& row) { return PyTyBanduInfo(py, row.text("hzs")); });
}

QString HzModel::getPyBhInfo(const QString& py) {
    // A missing row and an empty field both give an empty text, so callers cannot tell them apart;
    // the same holds for `getPyVideoData`.
    return db().firstText("SELECT bh FROM pybh WHERE py = ?", {py}).value_or(QString());
}

std::optional<HzModel::PyVideo> HzModel::getPyVideoInfo(const QString& py) {
    return db().first("SELECT * FROM pyvideo WHERE py = ?", {py}, [](const Sql::Row& row) {
        return PyVideo{row.text("py"), row.text("mode1"), row.text("mode2"), row.text("mode3")};
    });
}

QString HzModel::getPyVideoData(const QString& video) {
    return db().firstText("SELECT data FROM pyvideo_data WHERE video = ?", {video}).value_or(QString());
}

QStringList HzModel::getPyVideoPName(const QString& py) {
    // A pinyin may have several names; they come in the order of the table, and the list is empty
    // when there are none.
    return db().texts("SELECT name FROM pyvideo_pname WHERE py = ? ORDER BY rowid", {py});
}
