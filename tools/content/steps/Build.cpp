// The state that the steps share, and the last step, which writes it out.
#include "steps/Steps.h"

#include <QJsonObject>

namespace content {
namespace {

// The player takes rows in the order in which they were written, so no id is a primary key.
constexpr char kLexiconSchema[] = R"(
    CREATE TABLE hzinfo (id INTEGER, hz TEXT, py TEXT, bs TEXT, py_all TEXT, ci TEXT, jz TEXT);
    CREATE TABLE hzstory (hz TEXT, story TEXT);
    CREATE TABLE hztest (hz TEXT, ci TEXT, asw TEXT);
    CREATE TABLE pyinfo (id INTEGER, py TEXT, "describe" TEXT, video_write TEXT, img_ext TEXT, img_desc TEXT,
                         image INTEGER, video TEXT, sound TEXT, desc_sound TEXT);
    CREATE TABLE pyextra (id INTEGER, sm TEXT, ym TEXT, ym1 TEXT, ym2 TEXT, tone INTEGER, py TEXT, type INTEGER,
                          ci TEXT, cipy TEXT, pdsound TEXT, pdsound1 TEXT, pdsound2 TEXT, pdpy TEXT,
                          cisound TEXT, ciimage TEXT);
    CREATE TABLE pyty (py TEXT, ty TEXT);
    CREATE TABLE pybh (py TEXT, bh TEXT);
    CREATE TABLE pyvideo (py TEXT, mode1 TEXT, mode2 TEXT, mode3 TEXT);
    CREATE TABLE pyvideo_data (video TEXT, data TEXT);
    CREATE TABLE pyty_bd (py TEXT, hzs TEXT);
    CREATE TABLE pyvideo_pname (py TEXT, name TEXT);
)";

// In zi, pinyin is the reading with its tone mark and py the same with a digit. The table py leads
// from the digit form to the marked one.
constexpr char kDictionarySchema[] = R"(
    CREATE TABLE zi (hz TEXT, pinyin TEXT, ci TEXT, py TEXT);
    CREATE INDEX zi_by_hz ON zi (hz);
    CREATE INDEX zi_by_pinyin ON zi (pinyin);
    CREATE TABLE py (py TEXT, pinyin TEXT);
    CREATE TABLE lujing (id INTEGER, title TEXT, content TEXT);
)";

} // namespace

// The tables are read while the object is being made, so the steps find them complete. The two
// databases start with empty tables, which the steps fill.
Build::Build(const QString& appFolder, const QString& siteFolder, const CipherSettings& cipherSettings)
    : cipher(cipherSettings), tables(Tables::read()), output(appFolder, siteFolder), lexicon(kLexiconSchema),
      dictionary(kDictionarySchema) {}

// Must run after the other steps: the databases are turned into bytes here, and a row inserted
// later would not reach the output.
void deliver(Build& build) {
    const Tables& tables = build.tables;
    build.output.app("data/hz.db", build.lexicon.bytes());
    build.output.app("data/zi.db", build.dictionary.bytes());
    // The code and the name stay text while the id becomes a number, and 0 if it is not numeric.
    // The course replies write the same id as text.
    build.output.site("server/institution.json",
                      jsonOf(QJsonObject{{"code", tables.siteSetting("institution code")},
                                         {"eid", tables.siteSetting("institution id").toInt()},
                                         {"name", tables.siteSetting("institution name")}}));
    // Comes last, when the files above have been handed to the output.
    build.output.finish(tables.siteSetting("package version").toInt());
}

} // namespace content
