#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <type_traits>

template <class Signature>
class Callback;

/// A function together with its owner: `{this, &Scene::onLoaded}` or `{this, [this] { ... }}`. The owner is
/// held weakly while the callback waits and strongly while it runs. Calling an empty callback, or one whose
/// owner has gone, does nothing. The function may leave out all of the arguments.
///
/// A function captures `this` and values; a `Ref` to its own owner would keep that owner for good.
template <class... Args>
class Callback<void(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function)
        : _ownership(owner),
          _function(std::make_shared<std::function<void(Args...)>>(
              [owner, function = std::move(function)]([[maybe_unused]] Args... args) mutable {
                  if constexpr (std::is_member_function_pointer_v<Function>) {
                      if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
                          (owner->*function)(std::forward<Args>(args)...);
                      else
                          (owner->*function)();
                  } else if constexpr (std::is_invocable_v<Function&, Args...>) {
                      function(std::forward<Args>(args)...);
                  } else {
                      function();
                  }
              })) {}

    void operator()(Args... args) const {
        // Local copies, because the function may replace or destroy this callback.
        const Ref<Object> held = owner();
        if (const auto function = _function; held)
            (*function)(std::forward<Args>(args)...);
    }

    Object* owner() const { return _ownership.owner(); }
    explicit operator bool() const { return owner() != nullptr; }

private:
    Ownership _ownership;
    std::shared_ptr<std::function<void(Args...)>> _function;
};

using Action = Callback<void()>;
