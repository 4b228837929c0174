#pragma once

#include "platform/core/Clock.h"
#include "platform/display/Container.h"

/// The one short message that slides up at the bottom of the picture. Screens show it through
/// `Global::alert`.
class Toast : public Object {
public:
    /// The text on display; empty when there is none.
    static QString currentText();

    Toast();

    void show(const QString& text, int milliseconds, Action ended);

private:
    void slide();
    void remove();

    QString _text;
    Ref<Container> _box;
    Timer _timer;
};
