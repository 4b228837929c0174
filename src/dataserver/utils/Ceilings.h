#pragma once

#include "platform/io/Http.h"

/// What each kind of file may weigh when it arrives or is unpacked, how long its transfer may take, and how
/// much the parsers take in. They fit a box with 1 to 2 GB of memory and a few GB of storage;
/// docs/settings.md gives the reasons.
namespace Ceilings {

constexpr qint64 kMiB = 1 << 20;

// Transfers. A deadline leaves a slow classroom Wi-Fi of 512 kbit/s time for a file at its ceiling, with a
// quarter to spare and a quarter of a minute for the server to begin.
constexpr qint64 kSlowLine = 512 * 1000 / 8;

constexpr Http::Limits fitted(qint64 largest) {
    return {.largest = largest, .deadline = static_cast<int>(largest * 1000 / kSlowLine * 5 / 4 + 15'000)};
}

constexpr Http::Limits kCommandReply = fitted(4 * kMiB);
constexpr Http::Limits kList = fitted(1 * kMiB);
constexpr Http::Limits kCharacterPack = fitted(16 * kMiB);
constexpr Http::Limits kAudio = fitted(64 * kMiB);
constexpr Http::Limits kSubtitles = fitted(1 * kMiB);
constexpr Http::Limits kPictureZip = fitted(64 * kMiB);
constexpr Http::Limits kMovie = fitted(64 * kMiB);
constexpr Http::Limits kCatalogue = fitted(64 * kMiB);
constexpr Http::Limits kDataFile = fitted(256 * kMiB);
constexpr Http::Limits kDataPackage = fitted(1024 * kMiB);
constexpr Http::Limits kAppPackage = fitted(256 * kMiB);
/// Anything else fetched into memory, as an advert's picture.
constexpr Http::Limits kPicture = fitted(8 * kMiB);

// Unpacking: a data package's entries together, one entry, and the room that must stay free besides.
constexpr qint64 kPackageContent = 2048 * kMiB;
constexpr qint64 kPackageEntry = 512 * kMiB;
constexpr qint64 kSpareRoom = 64 * kMiB;
// One entry of a downloaded zip read into memory: a picture or a short sound, and the picture list.
constexpr qint64 kZipPicture = 8 * kMiB;
constexpr qint64 kPictureList = 256 << 10;

// Parsers.
constexpr int kSubtitleLines = 2000;
constexpr int kSubtitleLineLength = 400;
constexpr int kPictures = 500;
constexpr int kCourses = 200;
constexpr int kLessons = 5000;
constexpr int kReadings = 20000;

} // namespace Ceilings
