#pragma once

#include "platform/input/InputEvents.h"
#include "platform/movie/MovieClip.h"

/// The on-screen remote of phone mode. Its buttons, and swipes, send the keys of the real one.
class PhoneRemote : public Container {
public:
    /// `document` is the object that will hold the remote; it is listened to for drags and releases.
    explicit PhoneRemote(Container& document);

private:
    void addButton(const QString& name, Key key);
    void press(Key key);
    void release();
    void toggleButtons();
    void drag(const PointerEvent& e);
    /// To a point of the screen, as far as the whole remote stays on it.
    void moveTo(QPointF centre);
    static void onSwipe(const SwipeEvent& e);

    Ref<MovieClip> _clip;
    /// Where the document object stands on a letterboxed screen.
    QPointF _documentOffset;
    bool _buttonsShown = true;
    bool isDrag = false;
    Key _keyCode = Key::Ok;
    Timer _repeat;
};
