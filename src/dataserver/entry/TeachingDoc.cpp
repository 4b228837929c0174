/*
 * Fills the name and the two paths from the folder's "doc.json", confining both paths to that
 * folder.
 */
#include "dataserver/entry/TeachingDoc.h"

#include "dataserver/utils/LooseJson.h"

void TeachingDoc::load(Callback<void(bool)> complete) {
    if (Files::exists(_jsonFile))
        Files::fetch(_jsonFile, {this, [this, complete](const Bytes& bytes) { complete(take(bytes)); }});
}

bool TeachingDoc::take(const Bytes& bytes) {
    const QJsonValue doc = LooseJson::parse(bytes);
    // Returning before the first assignment keeps the values of an earlier load when the new text
    // is no JSON object.
    if (!doc.isObject())
        return false;
    _name = LooseJson::text(doc["name"]);
    _iconPath = Files::inside(_rootFile, doc["icon"].toString()).value_or(QString());
    _htmlPath = Files::inside(_rootFile, doc["html"].toString()).value_or(QString());
    return true;
}
