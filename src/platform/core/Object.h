#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// The base of everything that is shared or owns callbacks. An object is made by `make`, held by `Ref`
/// and watched by `Weak`. When its last `Ref` goes, its callbacks fall silent at once, but it is deleted
/// only between events, so a plain pointer stays good until the handler that got it has returned.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Silences every callback registered so far with this object as its owner.
    void dropCallbacks() { ++_generation; }

    /// Deletes the objects that nobody holds. The platform calls it after every event and frame.
    static void collect();
    /// How many objects exist; for finding leaks.
    static int liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend class Ownership;

    void retain() { ++_holders; }
    void letGo();
    const std::shared_ptr<Object*>& anchor();

    // The first hold is the maker's, so a constructor may already hand out `this`.
    int _holders = 1;
    unsigned _generation = 0;
    bool _condemned = false;
    std::shared_ptr<Object*> _anchor;
};

/// Keeps an object alive. It converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (_object)
            _object->retain();
    }
    Ref(const Ref& other) : _object(other._object) {
        if (_object)
            _object->retain();
    }
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_object)
            _object->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return static_cast<T*>(_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    /// Takes over the maker's hold on a new object.
    static Ref adopt(T* object) {
        Ref ref;
        ref._object = object;
        return ref;
    }

private:
    // Held as the base, so that a member of a type that is only declared can be destroyed.
    Object* _object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Watches an object without keeping it alive; null from the moment nobody holds the object.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _anchor(object ? static_cast<Object*>(object)->anchor() : nullptr) {}
    template <class U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const {
        Object* object = _anchor ? *_anchor : nullptr;
        return object && object->_holders > 0 ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Object*> _anchor;
};

/// What ties a callback to its owner: it lapses when the owner goes or drops its callbacks.
class Ownership {
public:
    Ownership() = default;
    explicit Ownership(Object* owner) : _owner(owner), _generation(owner ? owner->_generation : 0) {}

    Object* owner() const {
        Object* owner = _owner;
        return owner && owner->_generation == _generation ? owner : nullptr;
    }

private:
    Weak<Object> _owner;
    unsigned _generation = 0;
};
