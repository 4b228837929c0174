#pragma once

#include "platform/core/Object.h"

#include <functional>

/// One run of the application, from launch to exit. Tests hold many runs in one process, so state that
/// belongs to the whole application lives in `perRun` and not in a static variable.
namespace Run {

/// The owner of callbacks that belong to no object, such as those of a static class.
Object* owner();

/// Runs `cleanUp` when the run ends, before those that were registered earlier.
void atEnd(std::function<void()> cleanUp);

/// For a class with public static fields: a static `Reset` puts them back at the end of every run.
struct Reset {
    explicit Reset(void (*reset)());
};

/// Ends the run: silences its callbacks and destroys everything made by `perRun`, newest first.
void end();

} // namespace Run

/// The run's one instance of T, made on first use.
template <class T>
T& perRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Run::atEnd([] {
            if constexpr (std::is_base_of_v<Object, T>)
                Ref<T>::adopt(std::exchange(instance, nullptr));
            else
                delete std::exchange(instance, nullptr);
        });
    }
    return *instance;
}

/// Stands in a static field for the run's one instance of T.
template <class T>
struct PerRun {
    T* operator->() const { return &perRun<T>(); }
    T& operator*() const { return perRun<T>(); }
};
