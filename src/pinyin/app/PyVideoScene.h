#pragma once

#include "dataserver/entry/PyEntry.h"
#include "dataserver/entry/PyXbPlayInfo.h"
#include "dataserver/utils/DLFile.h"
#include "frame/ui/BaseScene.h"
#include "media/ui/EncSprite.h"
#include "media/ui/MovieMarks.h"
#include "media/ui/VideoController.h"

/// The teaching video of a pinyin, downloaded on first use. It either runs through or, in segment mode,
/// waits at the start of every titled segment.
class PyVideoScene : public BaseScene {
public:
    explicit PyVideoScene(const QString& py);

    /// In the present pronunciation mode. Whole syllables share the videos of their groups.
    static QString videoNameOf(const QString& py);

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

private:
    using Mark = MovieMarks::Mark;

    void load() override;
    void unload() override;

    void download(const QString& path);
    void startVideo(const QString& path);
    void onMovieLoaded(bool loaded);
    void fail(const QString& message);

    void onKeyDown(Key key);
    void onKeyUp(Key key);
    void jump(int milliseconds, Mark mark);
    void stepSegment(int step);
    void togglePlaying();
    void toggleMode();
    void openTalkImage();

    void checkFrame();
    void selectSegment(int index);
    const BetweenInfo* currentSegment() const;
    void play();
    void setOver(bool over);
    void showBar(std::optional<Mark> mark = {});
    void tickBar();
    void showSegments();

    std::optional<PyEntry> _pyInfo;
    QString _videoName;
    QStringList _titles;
    PyXbPlayInfo _segments;
    int _segmentIndex = -1;
    /// The movie's time when it stands at the start of the segment, which may lie between two frames.
    int _segmentRest = 0;

    Ref<DLFile> _download;
    Ref<EncSprite> _movie;
    Ref<TagVideoController> _bar;
    Ref<MovieMarks> _marks;
    Timer _frameCheck, _barTimer;
    int _barTicks = 0;
    int _downCount = -1;
    bool _over = false;
    bool _dialogOpen = false;
};
