#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

/// The voice, effect and prompt channels, which sound at the same time. A new sound replaces the one on its
/// channel. An end callback is called only for a sound that has played to its end, so nothing that a
/// teacher waits for may depend on it alone. ".mp3" is added to a name that lacks it.
namespace SoundPlayer {

constexpr auto SOUND_ROOT = "data/sound/";

void load();
void unload();

// The voice channel.
/// An address, an absolute path or a path in the application folder.
void playSound(const QString& soundPath, Action playEndCb = {});
void playSoundByteArray(const QByteArray& soundData, Action playEndCb = {});
void playYinbiao(const QString& yinbiaoName);
/// A syllable in its tone-digit form, from the server.
void playZi(const QString& ziName);
/// One of the voices that praise a right answer or console for a wrong one.
void playTrue(bool bTrue = true, Action endCb = {});
bool isPlaying();
void stopSound();

// The effect channel.
void playEffect(const QString& effectName, Action playEndCb = {}, int loops = 0);
/// The click of a focus move.
void playSelect();
void stopEffect();

// The prompt channel.
void playTone(const QString& toneName, Action endCb = {});
void playPy(const QString& pyFile, Action endCb = {});
void playPyBh(const QString& pyFile, Action endCb = {});
void playPyDesc(const QString& pyDescFile, Action endCb = {});
void playPySound(const QString& pyFile, Action endCb = {});
void stopTishi();

/// Stops all three.
void stop();

} // namespace SoundPlayer
