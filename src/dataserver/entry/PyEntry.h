#pragma once

#include <QString>

/// What the study page shows and plays for one pinyin.
struct PyEntry {
    int _id = 0;
    QString _py;
    QString _describe;
    QString _videoWrite;  ///< The name of the writing movie.
    QString _pyTalkImage; ///< The name of the pronunciation picture.
    QString _pyTalkText;
    int _pyImageFrame = 0;
    QString _pyVideoUrl; ///< The name of the teaching movie.
    QString _pySound;
    QString _pySoundDesc;
};
