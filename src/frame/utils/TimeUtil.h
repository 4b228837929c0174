#pragma once

#include <QDateTime>

/// Dates as texts of the form 2017-04-05.
namespace TimeUtil {

QString getCurTime();
QString getTime(QDate date);
/// Local midnight of a zero-padded date. A part that is no number counts as 0, and parts out of range roll
/// over.
QDateTime timeStringToDate(const QString& time);

} // namespace TimeUtil
