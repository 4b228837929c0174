#pragma once

#include "frame/ui/TopAlert.h"
#include "platform/input/InputEvents.h"

/// The banner in which the teacher picks the text-show mode and switches pinyin and subtitles. It stores each
/// choice and dispatches "text_show_mode_change" or "subtitle_show_change", and "ExitScene" when it closes.
class TextShowModeAlert : public TopAlert {
public:
    static constexpr int TS_MODE_NORMAL = 0;
    static constexpr int TS_MODE_BIG = 1;
    static constexpr int TS_MODE_MUTI = 2;
    static constexpr int TS_MODE_ONLY_PY = 3;

    /// Replaces the open chooser.
    static Ref<TextShowModeAlert> show(Container* scene, const QString& title, int time = 3000);
    /// Null when none is open.
    static TextShowModeAlert* getTopAlert();
    static void hideTopAlert();

    using TopAlert::TopAlert;

    /// Returns `changeMode`.
    bool onKeyHandle(const KeyEvent& e);
    void hide() override;

    /// Off for a text that has no modes.
    bool enable() const { return _enable; }
    void setEnable(bool enable);
    /// Whether the last key changed the stored mode.
    bool changeMode() const { return _changeMode; }

private:
    void onCreateView(const QString& msg) override;
    Ref<MovieClip> addSwitch(const QString& className, double fromRight);
    void redraw();
    void move(int step);
    void choose();
    void storeMode(int mode);

    Ref<MovieClip> _control, _pinyinSwitch, _subtitleSwitch;
    /// Counts through the modes on offer, and then the two switches.
    int _position = 0;
    bool _enable = true;
    bool _changeMode = false;
};
