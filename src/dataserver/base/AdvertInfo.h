#pragma once

#include <QString>

/// One advert of the server's list, as its texts stand there.
struct AdvertInfo {
    /// Switched on, and `date` lies in its period.
    bool isDue(const QString& date) const {
        return _on == "true" && !date.isEmpty() && _starttime <= date && date <= _endtime;
    }

    QString _on, _starttime, _endtime, _url, _gotourl;
};
