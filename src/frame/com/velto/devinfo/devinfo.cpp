#include "frame/com/velto/devinfo/devinfo.h"

#include <QJsonDocument>
#include <QJsonObject>

devinfo::devinfo() : _context(Device::current().openExtension("com.velto.devinfo")) {}

int devinfo::getNetStatus(bool jmp) {
    if (!_context)
        return 0;
    const QString reply = _context->call("getNetStatus", jmp).toString();
    return QJsonDocument::fromJson(reply.toUtf8()).object().value("type").toInt();
}

void devinfo::installApk(const QString& apkPath) {
    if (_context)
        _context->call("installApk", apkPath);
}
