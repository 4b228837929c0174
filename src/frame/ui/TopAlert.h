#pragma once

#include "frame/ui/BaseUI.h"

/// A banner that slides down at the top of a scene and up again after its time.
class TopAlert : public BaseUI {
public:
    /// Replaces the banner that the last call showed.
    static void show(Container* parent, const QString& str, int time = 4000);

    /// The banner is built by its first `show`, so that a subclass's own steps take part.
    TopAlert(Container* parent, QString str, int time = 3000);

    void show();
    /// Starts the time again, unless the banner is already sliding away.
    void resetTime();
    /// Removes the banner at once; harmless when repeated.
    virtual void hide();

protected:
    static constexpr int HEIGHT = 60;

    virtual void onDrawBackground();
    virtual void onCreateView(const QString& msg);
    virtual void onCreateTime(int time);

private:
    void slideAway();

    Weak<Container> _scene;
    QString _message;
    int _time;
    bool _built = false;
    Timer _timer;
};
