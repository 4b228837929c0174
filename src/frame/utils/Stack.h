#pragma once

#include <memory>
#include <optional>

template <class T>
struct StackNode {
    T value;
    std::unique_ptr<StackNode> next;
};

/// A singly linked stack.
template <class T>
class Stack {
public:
    // Node by node, because a long chain would overflow the call stack.
    ~Stack() {
        while (_head)
            _head = std::move(_head->next);
    }

    void push(T obj) { _head = std::make_unique<StackNode<T>>(std::move(obj), std::move(_head)); }

    std::optional<T> pop() {
        if (!_head)
            return std::nullopt;
        T top = std::move(_head->value);
        _head = std::move(_head->next);
        return top;
    }

    /// Despite its name, a look at the top value; none when the stack is empty.
    std::optional<T> empty() const { return _head ? std::optional(_head->value) : std::nullopt; }

private:
    std::unique_ptr<StackNode<T>> _head;
};
