#pragma once

#include "dataserver/utils/ZipUtil.h"

/// The reader of the optional archive of blend recordings and of example words' recordings and pictures.
class PyExtraDataUtil {
public:
    static PyExtraDataUtil& getInstansce();
    /// Closes the shared reader; the next `getInstansce` opens the archive again.
    static void stop();

    PyExtraDataUtil();

    /// None for an empty name, a missing entry or a missing archive.
    Bytes getImageData(const QString& name) const;
    Bytes getSoundData(const QString& name) const;
    /// Plays on the voice channel. Without the recording nothing happens, and the callback is not called.
    void playSound(const QString& sound, Action playEndCb = {}) const;
    void close() { _zip->close(); }

private:
    Ref<ZipUtil> _zip;
};
