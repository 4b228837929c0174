#pragma once

#include "dataserver/utils/HanZiDataUtil.h"
#include "frame/ui/BaseScene.h"

class HanZiStrokes;

/// Shows how a character is written: all strokes in a row, the next one, or the last one again.
class HzStrokesScene : public BaseScene {
public:
    enum class Spot { Exit, Demo, Next, Replay };

    explicit HzStrokesScene(QString hz) : _hz(std::move(hz)) {}

    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;
    void loadComplete(MovieClip* clip) override;
    void loadError() override {}
    void unload() override;

    void fillTexts();
    void cover(const QString& placeholder, const Ref<TextField>& field);
    void placeStrokes();
    void focusOn(Spot spot);

    void activate();
    void resetPlay();
    void showWritten(int count);
    void writeNext();
    void writeAgain();

    QString _hz;
    std::optional<HanZiDataUtil::Strokes> _row;
    Ref<MovieClip> _mc;
    Ref<HanZiStrokes> _strokes;
    Spot _spot = Spot::Demo;
};
