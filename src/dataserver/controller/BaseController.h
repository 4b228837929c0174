#pragma once

#include "platform/core/Callback.h"

#include <QString>

class PostPHP;

/// The pair of callbacks through which a controller reports. Its work ends when its holder lets go of it.
class BaseController : public Object {
public:
    enum FailureType {
        Unanswered, ///< The server was out of reach, or the teacher gave up.
        Refused,    ///< There is no code that the server accepts.
    };
    /// Gets the accepted request, or null when there is none.
    using Success = Callback<void(PostPHP*)>;
    /// The message is empty when there is nothing to show.
    using Failure = Callback<void(const QString& message, FailureType type)>;

    explicit BaseController(Success loginSuccess, Failure loginFaile = {})
        : _listenerSuccess(std::move(loginSuccess)), _listenerFaile(std::move(loginFaile)) {}

protected:
    Success _listenerSuccess;
    Failure _listenerFaile;
};
