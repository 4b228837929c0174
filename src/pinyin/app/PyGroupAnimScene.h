#pragma once

#include "dataserver/entry/PyExtraInfo.h"
#include "frame/ui/BaseScene.h"

/// The blending animation: figures carry in the parts of a syllable, the parts jump together and are
/// blended aloud, and the scene ends by itself.
class PyGroupAnimScene : public BaseScene {
public:
    /// The room between the parts before they jump.
    static constexpr int PY_SPCAE = 120;

    /// `py` is tone-marked, or a toneless initial and final. `transparent` leaves out the background.
    explicit PyGroupAnimScene(const QString& py, bool transparent = false);

private:
    /// One part of the syllable; both are null for a part that it does not have.
    struct Part {
        Ref<MovieClip> clip;
        Ref<TextField> label;

        double labelWidth() const { return label ? label->width() : 0; }
    };

    void load() override;
    void loadComplete(MovieClip* clip) override;
    void unload() override;

    Part takePart(const QString& name, const QString& text) const;
    void carryIn(const Part& part, double x, Action arrived);
    void toss(const Part& part, int sideways, int actionFrame, Action landed = {});
    void dropMedial(double centre);
    void onLeftArrived();
    void onBlended();
    void sayClosingPrompt(int number);

    std::optional<PyExtraInfo> _info;
    bool _transparent;
    Part _left, _center, _right;
    Timer _promptDelay;
};
