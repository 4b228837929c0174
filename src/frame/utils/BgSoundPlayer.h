#pragma once

#include <QString>

/// The background music, which loops. While the setting "bgMusicOff" is true, no operation does anything.
namespace BgSoundPlayer {

constexpr auto BGSOUNDURL = "data/sound/bg/bg.mp3";
/// The track of the practice and the games.
constexpr auto HDBGSOUNDURL = "data/sound/bg/hd_bg.mp3";
constexpr double VOLUME = 0.2;

/// Replaces the track and plays it once it has loaded; false while the music is off.
bool load(const QString& bgurl = BGSOUNDURL);
bool loadOk();
/// The music starts in the next frame: a pause or stop before then withdraws the start, so that a step that
/// lets the music go on and then silences it again is never heard.
void play(int starttime = 0, double vol = VOLUME);
void pause();
/// Goes on after a pause; otherwise starts the track again.
void replay();
void stop();
void unload();

bool isPlaying();
bool isSwitchedOn();
/// The teacher's switch, which is stored.
void setSwitchedOn(bool on);

} // namespace BgSoundPlayer
