#include "dataserver/utils/AdvertUtil.h"

#include "dataserver/base/UserInfo.h"
#include "dataserver/ui/dialog/AdvertShowDlg.h"
#include "platform/io/Http.h"

#include <QXmlStreamReader>

namespace {

AdvertInfo readItem(QXmlStreamReader& xml) {
    QHash<QString, QString> texts;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        texts[name] = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    }
    return {texts["on"], texts["starttime"], texts["endtime"], texts["url"], texts["gotourl"]};
}

} // namespace

AdvertInfo AdvertUtil::choose(const QByteArray& list) {
    QXmlStreamReader xml(list);
    // A list has no use for a document type, whose entities could swell without end.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.isDTD())
            return {};
    }
    QMultiHash<QString, AdvertInfo> items;
    while (xml.readNextStartElement()) {
        const QString id = xml.attributes().value("id").toString();
        if (xml.name() == u"item")
            items.insert(id, readItem(xml));
        else
            xml.skipCurrentElement();
    }
    for (const char* id : {"all", Global::TV_PLATFORM}) {
        if (!xml.hasError() && items.count(id) == 1 && items.value(id)._on == "true")
            return items.value(id);
    }
    return {};
}

bool AdvertUtil::load(const QString& url) {
    Http::get(url, {this, [](const Bytes& list) {
                        const AdvertInfo advert = choose(list.value_or(QByteArray()));
                        if (advert.isDue(Global::_userInfo->_curtime))
                            make<AdvertShowDlg>(advert)->startScene();
                    }});
    return true;
}
