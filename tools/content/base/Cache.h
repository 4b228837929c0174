// Keeps expensive results between runs, named by a digest of all that went into them. Several
// processes may share the folder.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <functional>
#include <type_traits>

namespace content {

template <typename... Values>
QByteArray serialised(const Values&... values) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

QByteArray cachedBytes(const QString& recipe, const QByteArray& inputs,
                       const std::function<QByteArray()>& make);

/// The result of `make`, which may be anything that a QDataStream carries. `recipe` names the code that
/// makes it and ends in a number ("mp3-1"): raise the number whenever that code changes its result.
template <typename Make>
auto cached(const QString& recipe, const QByteArray& inputs, Make make) {
    QDataStream in(cachedBytes(recipe, inputs, [&] { return serialised(make()); }));
    std::invoke_result_t<Make> result;
    in >> result;
    return result;
}

QByteArray digestOf(const QByteArray& bytes);

} // namespace content
