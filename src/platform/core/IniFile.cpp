/*
 * Reads the whole file into a map when constructed, and checks each value only when it is asked
 * for. The constructor and the getters report failures through `reject`, which throws, so a getter
 * that returns has a valid value.
 */
#include "platform/core/IniFile.h"

#include <QFile>
#include <QRegularExpression>

IniFile::IniFile(const QString& path) : _path(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(path + ": " + file.errorString());

    QString section;
    int lineNumber = 0;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
        ++lineNumber;
        const QString line = rawLine.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        // The heading is tested before the equals sign, so `[a=b]` is a section. Keys above the
        // first heading are stored with an empty section, as "/key".
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).trimmed();
        else if (equals > 0)
            _values[section + '/' + line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        else
            reject(QString("line %1").arg(lineNumber), "[section] or key = value");
    }
}

QString IniFile::text(const QString& key, const QString& pattern, const QString& expected) const {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    // A missing key is rejected even when the pattern would accept an empty text.
    if (!_values.contains(key) || !whole.match(_values[key]).hasMatch())
        reject(key, expected);
    return _values[key];
}

int IniFile::number(const QString& key, int least, int most) const {
    bool isNumber = false;
    // A missing key reads as an empty text, which fails to convert just like letters or a number
    // too large for int.
    const int value = _values.value(key).toInt(&isNumber);
    if (!isNumber || value < least || value > most)
        reject(key, QString("a whole number from %1 to %2").arg(least).arg(most));
    return value;
}

int IniFile::choice(const QString& key, const QStringList& choices) const {
    const qsizetype index = choices.indexOf(_values.value(key));
    if (index < 0)
        reject(key, "one of " + choices.join(", "));
    return static_cast<int>(index);
}

void IniFile::reject(const QString& key, const QString& expected) const {
    throw SettingsError(QString("%1: %2: expected %3").arg(_path, key, expected));
}
