#include "media/Decrypt.h"

#include "platform/core/IniFile.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

CipherSettings::Table readTable(const IniFile& ini, const QString& key) {
    const QString digits = ini.text(key, "[0-9a-fA-F]{512}", "256 bytes as 512 hexadecimal digits");
    CipherSettings::Table table;
    std::ranges::copy(QByteArray::fromHex(digits.toLatin1()), table.begin());
    return table;
}

} // namespace

CipherSettings CipherSettings::read(const IniFile& ini) {
    return {readTable(ini, "cipher/passwords"), readTable(ini, "cipher/order"),
            ini.number("cipher/site", 0, KEY_MAXLEN - 1), ini.number("cipher/extent", 1, KEY_MAXLEN),
            ini.number("cipher/depth", 1, std::numeric_limits<int>::max())};
}

Decrypt::Decrypt(const CipherSettings& settings, int type)
    : _type(type), _site(settings.ENCRYPT_SITE), _extent(settings.ENCRYPT_EXTENT),
      _depth(settings.ENCRYPT_DEPTH) {
    for (int i = 0; i < KEY_MAXLEN; ++i)
        _key[i] = settings.ucpPasswordTable[settings.ucpKeySortTable[i]];
}

bool Decrypt::isRecord(const QByteArray& head) {
    return head.size() > 1 && head[0] >= ENCRYPT_TYPE_1 && head[0] <= ENCRYPT_TYPE_3;
}

QByteArray Decrypt::audioOf(const CipherSettings& settings, const QByteArray& file) {
    return file.startsWith(char(ENCRYPT_TYPE_2)) ? decipher(settings, file) : file;
}

QByteArray Decrypt::decipher(const CipherSettings& settings, QByteArray record) {
    if (record.isEmpty())
        return {};
    const Decrypt cipher(settings, qint8(record.at(0)));
    cipher.DecryptBuf(record.remove(0, 1));
    return record;
}

QByteArray Decrypt::encipher(const CipherSettings& settings, QByteArray body, int type) {
    Decrypt(settings, type).DecryptBuf(body);
    return body.prepend(char(type));
}

void Decrypt::DecryptBuf(QByteArray& buffer, qsizetype start) const {
    if (!_initflg || _type < ENCRYPT_TYPE_1 || _type > ENCRYPT_TYPE_3 || start < 0 || start >= buffer.size())
        return;

    const std::span key =
        _type == ENCRYPT_TYPE_1 ? std::span(_key).subspan(_site, 1) : std::span(_key).first(_extent);
    const int runLength = _type == ENCRYPT_TYPE_3 ? _depth : 1;
    size_t index = 0;
    int inRun = 0;
    for (char& byte : std::span(buffer.data() + start, buffer.size() - start)) {
        byte = char(byte ^ key[index]);
        if (++inRun < runLength)
            continue;
        inRun = 0;
        index = index + 1 < key.size() ? index + 1 : 0;
    }
}

void Decrypt::release() {
    _key = {};
    _initflg = false;
}
