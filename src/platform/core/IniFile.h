#pragma once

#include <QMap>
#include <QStringList>

#include <stdexcept>

/// A settings file that cannot be used. The text names the file, the key and what was expected.
struct SettingsError : std::runtime_error {
    explicit SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A file of `[section]` headings, `key = value` lines and `#` comments. A key is asked for as
/// "section/key". Whatever is missing or malformed throws a `SettingsError`.
class IniFile {
public:
    explicit IniFile(const QString& path);

    /// The value, which must match the regular expression as a whole; `expected` says so in words.
    QString text(const QString& key, const QString& pattern = ".*", const QString& expected = "a text") const;
    int number(const QString& key, int least, int most) const;
    /// The position of the value among `choices`.
    int choice(const QString& key, const QStringList& choices) const;

    [[noreturn]] void reject(const QString& key, const QString& expected) const;

private:
    QString _path;
    QMap<QString, QString> _values;
};
