// What stops the making of content: a fault in a table, a package or the machine, told in words.
#pragma once

#include <QString>

#include <stdexcept>

namespace content {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace content
