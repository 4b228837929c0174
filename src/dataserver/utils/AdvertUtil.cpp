#include "dataserver/utils/AdvertUtil.h"

#include "dataserver/base/UserInfo.h"
#include "dataserver/ui/dialog/AdvertShowDlg.h"
#include "dataserver/utils/Ceilings.h"
#include "platform/io/Http.h"

#include <QXmlStreamReader>

namespace {

/// A list is three deep: the list, its items, their fields. A reader keeps every open element, so one nested
/// a million deep would take hundreds of MB.
constexpr int kDeepest = 16;

AdvertInfo advertOf(const QHash<QString, QString>& texts) {
    return {texts["on"], texts["starttime"], texts["endtime"], texts["url"], texts["gotourl"]};
}

} // namespace

AdvertInfo AdvertUtil::choose(const QByteArray& list) {
    QXmlStreamReader xml(list);
    QMultiHash<QString, AdvertInfo> items;
    // The open element's depth: 1 the list, 2 an item, 3 a field. A field's text leaves out that of any
    // element inside it.
    int depth = 0;
    bool inItem = false;
    QString id, field, text;
    QHash<QString, QString> texts;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        // A list has no use for a document type, whose entities could swell without end.
        case QXmlStreamReader::DTD: return {};
        case QXmlStreamReader::StartElement:
            if (++depth > kDeepest)
                return {};
            if (depth == 2) {
                inItem = xml.name() == u"item";
                id = xml.attributes().value("id").toString();
                texts.clear();
            } else if (depth == 3 && inItem) {
                field = xml.name().toString();
                text.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (depth == 3 && inItem)
                text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 3 && inItem)
                texts[field] = text.trimmed();
            else if (depth == 2 && inItem)
                items.insert(id, advertOf(texts));
            --depth;
            break;
        default: break;
        }
    }
    for (const char* id : {"all", Global::TV_PLATFORM}) {
        if (!xml.hasError() && items.count(id) == 1 && items.value(id)._on == "true")
            return items.value(id);
    }
    return {};
}

bool AdvertUtil::load(const QString& url) {
    Http::get(url,
              {this,
               [](const Bytes& list) {
                   const AdvertInfo advert = choose(list.value_or(QByteArray()));
                   if (advert.isDue(Global::_userInfo->_curtime))
                       make<AdvertShowDlg>(advert)->startScene();
               }},
              {}, Ceilings::kList);
    return true;
}
