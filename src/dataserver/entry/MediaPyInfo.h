#pragma once

#include <QStringList>

/// The pinyin of every Chinese character of one media text.
class MediaPyInfo {
public:
    void setTitle(const QString& title, const QString& titlePy);
    /// Comes after `setTitle`.
    void setContent(const QString& content, const QString& contentPy);
    /// The syllables of the line's first occurrence, joined by single blanks; none when it does not occur.
    std::optional<QString> getLinePy(const QString& line) const;

    int _id = 0;
    int _type = 0;
    QString _title;
    QString _titlePy;

private:
    QString _characters;
    QStringList _syllables;
};
