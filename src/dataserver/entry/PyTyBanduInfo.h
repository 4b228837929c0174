#pragma once

#include "dataserver/entry/HzPy.h"

#include <QList>

/// The characters of a pinyin's nursery rhyme that can be read along, with their readings.
class PyTyBanduInfo {
public:
    /// `info` holds pairs such as "爸,bà", separated by "|".
    PyTyBanduInfo(QString py, const QString& info);

    const QString& py() const { return _py; }
    const QString& hzs() const { return _hzs; }
    const QList<HzPy>& hzPys() const { return _hzPys; }

private:
    QString _py;
    QString _hzs;
    QList<HzPy> _hzPys;
};
