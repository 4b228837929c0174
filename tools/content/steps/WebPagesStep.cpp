// The teaching documents, the pronunciation help page, and what the site tells of adverts and new versions.
#include "base/Files.h"
#include "base/Table.h"
#include "pictures/Illustration.h"
#include "steps/Steps.h"

#include <QJsonObject>

namespace content {
namespace {

constexpr QSize kIconSize{264, 264};
constexpr QSize kAdvertSize{960, 540};

constexpr auto kAdvertList = R"(<?xml version="1.0" encoding="UTF-8"?>
<adverts>
  <item id="edu">
    <on>false</on>
    <starttime>2020-01-01</starttime>
    <endtime>2099-12-31</endtime>
    <url>%1</url>
    <gotourl></gotourl>
  </item>
</adverts>
)";

/// The text of content/pages/NAME.html inside the frame that all pages share.
QByteArray pageOf(const QString& name, const QString& title) {
    // The title is plain text and must be escaped, while the body is HTML already and goes in as
    // it is. The body comes last, so that a "{title}" within a page's own text is left alone.
    return readFile(tablePath("pages/frame.html"))
        .replace("{title}", title.toHtmlEscaped().toUtf8())
        .replace("{body}", readFile(tablePath("pages/" + name + ".html")));
}

void addDocument(Output& output, const Row& row) {
    // The three files share one folder, and doc.json names the other two relative to it: a new
    // name for the page or the icon must be changed in both places.
    const QString folder = "teaching_docs/" + row["page"] + '/';
    const QString name = row.required("name");
    output.packaged(folder + "index.html", pageOf(row["page"], name));
    output.packaged(folder + "icon.png", illustrationPng(row.required("picture"), kIconSize));
    output.packaged(folder + "doc.json",
                    jsonOf(QJsonObject{{"name", name}, {"icon", "icon.png"}, {"html", "index.html"}}));
}

} // namespace

void makeWebPages(Build& build) {
    for (const Row& row : readTable("documents.tsv", "page"))
        row.blame([&] { addDocument(build.output, row); });
    build.output.upload("edu/html/py_o.html", pageOf("py_o", "韵母 o 怎么读"));

    // The picture goes first, because what upload() returns for it fills the %1 of the advert list
    // below.
    const QString picture =
        build.output.upload("advert/advert.jpg", illustrationJpeg("panda+books", kAdvertSize));
    build.output.upload("advert/advert.xml", QString(kAdvertList).arg(picture).toUtf8());
    // The version is compiled in from QIKO_VERSION, so this answer changes only with a new build
    // of the tool.
    build.output.upload(
        "apk_edu/update_demo.bin",
        jsonOf(QJsonObject{{"version", QIKO_VERSION}, {"info", "已是最新版本。"}, {"url", ""}}));
}

} // namespace content
