// Spreads independent work over $QIKO_JOBS threads (default: all cores).
#pragma once

#include <QList>

#include <functional>
#include <type_traits>

namespace content {

/// When some calls throw, the error of the lowest index is thrown on.
void forEachIndex(qsizetype count, const std::function<void(qsizetype)>& work);

template <typename Item, typename Work>
void forEach(const QList<Item>& items, Work work) {
    forEachIndex(items.size(), [&](qsizetype i) { work(items[i]); });
}

/// The results in the order of the items.
template <typename Item, typename Work>
auto mapped(const QList<Item>& items, Work work) {
    QList<std::invoke_result_t<Work, const Item&>> results(items.size());
    auto* slots = results.data();
    forEachIndex(items.size(), [&](qsizetype i) { slots[i] = work(items[i]); });
    return results;
}

} // namespace content
