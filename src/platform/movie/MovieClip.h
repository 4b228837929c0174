#pragma once

#include "platform/core/Clock.h"
#include "platform/display/Container.h"

namespace movie {
struct Movie;
struct Placement;
struct Timeline;
} // namespace movie
class MovieAssets;

/// A container that plays a timeline of a movie. Frames count from 1. A new clip plays and loops unless
/// its timeline says where to stop. Its named children exist in every frame, shown or not, and keep what
/// code has done to them.
class MovieClip : public Container {
public:
    /// The root clip of a movie; null when the bytes are not a whole, unaltered movie.
    static Ref<MovieClip> fromBytes(const QByteArray& bytes);
    static Ref<MovieClip> fromMovie(std::shared_ptr<const movie::Movie> movie);
    /// Loads a path or an address and calls `done` once, after the present event; with null on a failure.
    static void load(const QString& location, Callback<void(Ref<MovieClip>)> done);
    /// A new instance of a library clip ("data/library/" + name + ".swf"); null when there is none.
    static Ref<MovieClip> fromLibrary(const QString& className);

    ~MovieClip() override;

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    /// The last label at or before the current frame; empty when there is none.
    QString currentLabel() const;
    /// The label of exactly the current frame; empty when it has none.
    QString currentFrameLabel() const;
    std::optional<int> frameOfLabel(const QString& label) const;
    double frameRate() const;
    /// The size that the movie declares.
    QSizeF canvas() const;

    bool playing() const { return _playhead.running(); }
    void play();
    void stop();
    /// Stops this clip and every clip inside it.
    void stopAll();
    /// A frame outside the timeline means its nearest end; an unknown label changes nothing.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(const QString& label);
    void gotoAndStop(const QString& label);

    QRectF bounds() const override;

private:
    struct Slot;
    struct Soundtrack;

    MovieClip(std::shared_ptr<MovieAssets> assets, const movie::Timeline& timeline);

    static Ref<MovieClip> root(const std::shared_ptr<MovieAssets>& assets);
    Slot makeSlot(const movie::Placement& placement) const;
    void start();
    void restart();
    void tick();
    void show(int frame);
    void update(Slot& slot);
    void pose(Slot& slot) const;
    void follow(MovieClip& child, const movie::Placement& placement, int entryFrame) const;
    bool stopsAt(int frame) const;
    bool inShownFrame() const;
    void keepSoundsInStep();
    void silence();

    std::shared_ptr<MovieAssets> _assets;
    const movie::Timeline& _timeline;
    std::vector<Slot> _slots;
    std::unique_ptr<Soundtrack> _soundtrack;
    int _frame = 0;
    /// The part of a frame that has passed, for a movie whose rate is not the clock's.
    double _progress = 0;
    Timer _playhead;
};
