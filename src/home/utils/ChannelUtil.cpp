#include "home/utils/ChannelUtil.h"

#include "platform/core/Run.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

const Run::Reset kReset([] { ChannelUtil::channelId = ChannelUtil::channelName = QString(); });

void readChannel(const QString& text) {
    QXmlStreamReader xml(text);
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"id")
            ChannelUtil::channelId = xml.readElementText();
        else if (xml.name() == u"name")
            ChannelUtil::channelName = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
}

} // namespace

void ChannelUtil::load(Callback<void(const QString&, const QString&)> completeCb) {
    Files::fetch(CHANNEL_XML_PATH, {Run::owner(), [completeCb](const Bytes& bytes) {
                                        QStringDecoder decode("GB2312");
                                        if (!bytes || !decode.isValid()) {
                                            trace("load channel error!!");
                                            return;
                                        }
                                        readChannel(decode(*bytes));
                                        completeCb(channelId, channelName);
                                    }});
}
