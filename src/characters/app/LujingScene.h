#pragma once

#include "characters/utils/SegmentCursor.h"
#include "frame/ui/BaseScene.h"

class SelectSeekBar;

/// The editor of the user's own selection: the movie in a box over a bar on which its segments are switched
/// on and off. Its result is true after a save.
class LujingScene : public BaseScene {
public:
    /// `encData` is the deciphered movie. The segments stay the opener's, and are switched in place.
    LujingScene(QByteArray encData, int totaltime, const Segments& lujingArray);

    void pause() override;
    void resume() override;

private:
    enum Button { Preview, Save, Help, kButtonCount };

    void load() override;
    void loadComplete(MovieClip* clip) override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void addMovie();
    void addChooser();
    void select(int index);
    void onFrame();

    void onButtonKey(Key key);
    void drawButtons();
    void activate();
    void startPreview();
    void stopPreview();

    QByteArray _encData;
    int _totalTime;
    QList<DataUtil::LujingTitle> _titles;
    SegmentCursor _selected, _preview;
    Ref<EncSprite> _movie;
    Ref<SelectSeekBar> _chooser;
    Timer _frameTimer;
    int _lastTime = 0;
    int _button = Preview;
    bool _onButtons = false;
    bool _previewing = false;
};
