/*
 * Keeps a source's listeners in one list and calls those whose type matches a dispatched event.
 * Removal only empties the callback; the entry itself is erased by the next `listen`.
 */
#include "platform/core/Events.h"

void EventSource::listen(std::string_view type, Callback<void(const Event&)> callback) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->callback; });
    _listeners.push_back(std::make_shared<Listener>(Listener{std::string(type), std::move(callback)}));
}

void EventSource::forget(std::string_view type, const Object* owner) {
    for (const auto& listener : _listeners) {
        if (listener->type == type && listener->callback.owner() == owner)
            listener->callback = nullptr;
    }
}

void EventSource::dispatchEvent(const Event& event) {
    const Ref<EventSource> held = this;
    // A listener may pass the same event on to another source.
    EventSource* const outerSource = std::exchange(event._source, this);
    // The copy shares its entries with the list, so listeners may change the list meanwhile, yet a
    // removal shows here at once.
    for (const auto& listener : std::vector(_listeners)) {
        if (listener->type == event.type())
            listener->callback(event);
    }
    event._source = outerSource;
}
