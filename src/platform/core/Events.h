#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

class EventSource;

/// The name of an event together with the class that carries it, so that a listener gets the right type.
template <class E>
struct EventType {
    std::string_view name;
};

/// The base of all events. Events are delivered at once, to the listeners of one source.
class Event {
public:
    template <class E>
    explicit Event(EventType<E> type) : _type(type.name) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    template <class E>
    bool is(EventType<E> type) const {
        return _type == type.name;
    }
    /// The source whose listeners are being called.
    EventSource* source() const { return _source; }

private:
    friend class EventSource;

    std::string _type;
    mutable EventSource* _source = nullptr;
};

/// An object that others can listen to. A listener goes with its owner and never has to be removed for
/// safety's sake. Listeners may add and remove listeners; one added during an event does not hear it.
class EventSource : public Object {
public:
    /// `function` is a member function of the owner or a lambda, taking `const E&` or nothing.
    template <class E, class Owner, class Function>
    void addEventListener(EventType<E> type, Owner* owner, Function function) {
        const Callback<void(const E&)> typed{owner, std::move(function)};
        listen(type.name, {owner, [typed](const Event& event) {
                               if (const auto* carried = dynamic_cast<const E*>(&event))
                                   typed(*carried);
                           }});
    }

    /// Removes every listener that `owner` has for this type.
    template <class E>
    void removeEventListener(EventType<E> type, const Object* owner) {
        forget(type.name, owner);
    }

    void dispatchEvent(const Event& event);

private:
    struct Listener {
        std::string type;
        Callback<void(const Event&)> callback;
    };

    void listen(std::string_view type, Callback<void(const Event&)> callback);
    void forget(std::string_view type, const Object* owner);

    std::vector<std::shared_ptr<Listener>> _listeners;
};
