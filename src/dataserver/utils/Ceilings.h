#pragma once

#include "platform/io/Http.h"

/// What each kind of file may weigh when it arrives or is unpacked, how long its transfer may take, and how
/// much the parsers take in. They fit a box with 1 to 2 GB of memory and a few GB of storage;
/// docs/settings.md gives the reasons.
namespace Ceilings {

constexpr qint64 kMiB = 1 << 20;
constexpr int kMinute = 60'000;

// Transfers. A deadline leaves a slow classroom Wi-Fi (about 1 Mbit/s) time for a file at its ceiling.
constexpr Http::Limits kCommandReply{.largest = 4 * kMiB, .deadline = 15'000};
constexpr Http::Limits kList{.largest = 1 * kMiB, .deadline = 2 * kMinute};
constexpr Http::Limits kCharacterPack{.largest = 16 * kMiB, .deadline = 4 * kMinute};
constexpr Http::Limits kAudio{.largest = 64 * kMiB, .deadline = 10 * kMinute};
constexpr Http::Limits kSubtitles{.largest = 1 * kMiB, .deadline = 2 * kMinute};
constexpr Http::Limits kPictureZip{.largest = 64 * kMiB, .deadline = 10 * kMinute};
constexpr Http::Limits kMovie{.largest = 64 * kMiB, .deadline = 10 * kMinute};
constexpr Http::Limits kCatalogue{.largest = 64 * kMiB, .deadline = 10 * kMinute};
constexpr Http::Limits kDataFile{.largest = 256 * kMiB, .deadline = 40 * kMinute};
constexpr Http::Limits kDataPackage{.largest = 1024 * kMiB, .deadline = 150 * kMinute};
constexpr Http::Limits kAppPackage{.largest = 256 * kMiB, .deadline = 40 * kMinute};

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
