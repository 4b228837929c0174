#pragma once

#include <QDate>
#include <QJsonObject>
#include <QMap>

#include <mutex>

class Site;

/// The four commands of the course server, for the one institution of a site.
class Commands {
public:
    using Fields = QMap<QString, QString>;

    /// A null `date` stands for the machine's. Throws `std::runtime_error` for a site that cannot be used.
    Commands(const Site& site, const QString& state, QDate date);

    /// The whole reply to the command in the field "action".
    QByteArray answer(const Fields& fields);

private:
    QDate today() const;
    QDate firstDay() const;
    QJsonObject logIn(const Fields& fields) const;
    QJsonObject listCourses(const Fields& fields) const;
    QJsonObject taughtBefore(const Fields& fields) const;
    QJsonObject saveLog(const Fields& fields);
    QJsonObject course(const QString& kcid) const;

    QString _state;
    QDate _date;
    QJsonObject _institution;
    QJsonObject _courses;
    std::mutex _writingLog;
};
