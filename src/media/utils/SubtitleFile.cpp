/*
 * Decodes the bytes to text and lets the loose JSON reader settle the format. Text that it cannot
 * read goes to the LRC parser; anything else is walked for its "bandu_info" array, where each
 * object becomes one KSC line.
 */
#include "media/utils/SubtitleFile.h"

#include "dataserver/utils/LooseJson.h"
#include "media/utils/LrcParser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>

namespace {

constexpr QStringView kPunctuation = u"‖\u3000（）…-，、()；。！?？‘’“”~：《》,./#;<>![]{}\"|";

KscLineInfo lineOf(const QJsonValue& entry) {
    QString text = LooseJson::text(entry["text"]);
    // This runs whatever `removePun` says, which reaches only the LRC parser.
    text.removeIf([](QChar unit) { return kPunctuation.contains(unit); });
    QList<int> durations;
    for (const QJsonValue duration : entry["time"].toArray())
        durations.append(LooseJson::number(duration).value_or(0));
    // Times that cannot be read become 0 and are not dropped, so `durations` stays as long as the
    // "time" array.
    return {text,
            LooseJson::number(entry["start_time"]).value_or(0),
            LooseJson::number(entry["end_time"]).value_or(0),
            LooseJson::text(entry["bandu_flg"]),
            durations,
            false};
}

} // namespace

QString SubtitleFile::decode(const QByteArray& bytes) {
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

std::optional<KscInfo> SubtitleFile::parse(const QByteArray& bytes, bool removePun) {
    const QString text = decode(bytes);
    if (text.trimmed() == "null")
        return std::nullopt;
    const QJsonValue document = LooseJson::parse(text.toUtf8());
    if (document.isUndefined())
        return LrcParser::parse(text, removePun);

    KscInfo info;
    // JSON without this array gives an empty KscInfo, not std::nullopt.
    for (const QJsonValue entry : document["bandu_info"].toArray()) {
        if (entry.isObject())
            info.addLine(lineOf(entry));
    }
    return info;
}
