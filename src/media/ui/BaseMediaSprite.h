#pragma once

#include "dataserver/entry/ReadInfo.h"
#include "frame/utils/SoundQv.h"
#include "media/inter/IMediaInternal.h"
#include "media/ui/KscSprite.h"
#include "media/ui/MediaImageUI.h"
#include "media/ui/ReadingText.h"
#include "media/ui/TextShowUI.h"
#include "pinyin/utils/MediaPyUtil.h"

/// The full-screen view of one media item: its audio over a layout, with subtitles and timed pictures, or, in
/// read mode, the text of a reading that has no audio. Times are whole seconds.
class BaseMediaSprite : public BaseUI, public IMediaInternal {
public:
    /// The media type of an item that is asked for by a reading's id.
    static constexpr int kReading = -1;

    BaseMediaSprite();

    /// Starts a catalogue item or a reading. What the view shows stays until the new layout has arrived.
    void load(int type, int avid);
    /// Ends the item. Without `remove` its layout, picture and text stay, standing still.
    void unload(bool remove = true);

    /// The item is ready for the tests and the read-along dialogs.
    bool loadOkFlg() const { return _loadOk; }
    bool isReadMode() const { return !_item.media; }
    /// Running text, which has no text-show modes.
    bool isReadMedia() const { return _type == kReading; }
    MediaInfo* curMediaInfo() const { return _item.media; }

    /// False during the end delay.
    bool play() override;
    void stop() override;
    bool isPlaying() const override { return _item.audio && _item.audio->isPlaying(); }
    int getCurTime() const override { return _item.audio ? _item.audio->getCurTime() : 0; }
    int getTotalTime() const override { return _item.audio ? _item.audio->getTotalTime() : 0; }
    void seek(int time) override;
    void clearNextDelay() { _endDelay.stop(); }

    /// What the class has in front of it: a line, a couplet or a page, or in the pinyin modes a line's
    /// pinyin.
    QString getCurHzString() const;
    QString getCurHzStringLine() const;
    QStringList getStringAll() const;
    /// The characters of `getCurHzString` with their pinyin; empty in read mode.
    QList<HzPy> getCurStrPyInfo() const;
    int getCurLine() const { return _item.subtitles ? _item.subtitles->_curLine : 0; }

    /// For read mode; true when the key was used.
    bool scrollDown() { return scroll(&ReadingText::scrollDown); }
    bool scrollUp() { return scroll(&ReadingText::scrollUp); }

    /// With `change` the view of the mode is built anew even when the mode is the same.
    void onTextShowModeChange(int mode, bool change);
    void updateTextModeUI(const QStringList& lines, const QString& current, int index = -1);
    /// Lets the text-show view make the line of that index ready before it comes.
    void prepareLine(int index);
    void setSubtitleShow(bool show);

    /// True when the layout has arrived; false when it, or after it the audio, could not be read.
    Callback<void(bool)> _loadComplete;
    /// The audio has ended and the end delay has passed. `unload` forgets it.
    Action _palyEndListener;

private:
    /// Everything that belongs to the current item only.
    struct Item {
        Ref<ReadInfo> reading;
        Ref<MediaInfo> media;
        Ref<MovieClip> layout;
        Ref<BaseUI> textWindow;
        Ref<TextField> title;
        std::optional<ReadingText> text;
        Ref<KscSprite> subtitles;
        Ref<MediaImageUI> pictures;
        std::optional<MediaPyUtil> pinyin;
        Ref<TextShowUI> modeView;
        Ref<SoundQv> audio;
    };

    void findRecords(int avid);
    void build(const Ref<MovieClip>& layout);
    void buildReading();
    void buildPlayParts();
    void addTitleBar(const QString& title);
    void addSubtitles();
    void addPictures();
    void applyTextShowMode();
    void startAudio(const Bytes& file);
    void onAudioEnded();
    void drive();
    void stepMarquee();
    void scrollTitle(double offset);
    bool scroll(bool (ReadingText::*move)(int));
    void abandonItem();

    int _type = kReading;
    int _textShowMode = 0;
    bool _loadOk = false;
    Item _item;
    Timer _readyDelay, _endDelay, _marqueePause, _drive, _prepareDelay;
};
