#pragma once

#include "frame/ui/BaseScene.h"
#include "pinyin/ui/PyWriteView.h"

/// Shows how a pinyin is written on the four-line grid. A final is composed from its letters and can be
/// given each tone; any other pinyin has a writing movie.
class PyWriteScene : public BaseScene {
public:
    enum class Spot { Exit, PlayAll, Next, Replay };

    static constexpr int BTN_SPACE = 108;

    explicit PyWriteScene(const QString& py);

private:
    void load() override;
    void loadComplete(MovieClip* clip) override;
    void loadError() override;
    void unload() override;
    void keyDownHandle(const KeyEvent& e) override;
    void keyUpHandle(const KeyEvent& e) override;
    void onLongKeyUpHandle(const KeyEvent& e) override;

    void addComposedWriting(MovieClip& grid);
    void addMovieWriting(const MovieClip& movie);
    void addButtons();
    void focusOn(Spot spot);
    MovieClip* arrowOf(Key key) const;
    void activate();
    void nameStroke(int index) const;

    QString _py;
    QStringList _recordings;
    /// One of these two, once the writing has loaded.
    Ref<PyWriteView> _writeView;
    Ref<StrokePlayer> _movieStrokes;
    Ref<MovieClip> _leftArrow, _rightArrow;
    /// In the order of the spots.
    std::vector<Ref<MovieClip>> _buttons;
    Spot _spot = Spot::PlayAll;
};
