#pragma once

#include <QStringList>

/// A medial, with the initials or the remainders that make three-part syllables with it.
struct ThreePy {
    void addSmOrYm(const QString& text) {
        if (!_pySmOrYms.contains(text))
            _pySmOrYms.append(text);
    }

    QString _pyJm;
    QStringList _pySmOrYms;
};
