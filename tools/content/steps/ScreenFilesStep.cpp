// The spoken prompts and the pictures that single screens need: one file for each row.
#include "base/Parallel.h"
#include "pictures/Illustration.h"
#include "sound/Voice.h"
#include "steps/Steps.h"

namespace content {
namespace {

QByteArray promptOf(const Row& row) {
    return spokenMp3(row.required("text"), row["pinyin"]);
}

QByteArray pictureOf(const Row& row) {
    const QSize size(row.number("width"), row.number("height"));
    // QSize::isEmpty() is true as soon as one side is 0 or less, so 300 by 0 stops here, before
    // any drawing.
    if (size.isEmpty())
        row.fail("the width and the height must be above 0");
    // Only the exact ending ".jpg" chooses JPEG; a path with any other ending gets PNG bytes.
    return (row["path"].endsWith(".jpg") ? illustrationJpeg : illustrationPng)(row.required("picture"), size);
}

void makeFiles(Output& output, const QString& table, QByteArray (*make)(const Row&)) {
    // Both the making and the writing run inside blame(), so an error from either arises under its
    // row.
    forEach(readTable(table, "path"),
            [&](const Row& row) { row.blame([&] { output.app(row["path"], make(row)); }); });
}

} // namespace

void makeScreenFiles(Build& build) {
    makeFiles(build.output, "prompts.tsv", promptOf);
    makeFiles(build.output, "pictures.tsv", pictureOf);
}

} // namespace content
