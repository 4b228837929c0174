#pragma once

#include "media/ui/QvTextField.h"
#include "platform/display/Bitmap.h"

#include <QColor>

/// For each character "=" when it has the red mark, "-" for the dark one alone, and " " for none.
inline QString marksOf(QvTextField& field) {
    field.getMainTF().setVisible(false);
    const auto shot = make<Bitmap>(qRound(field.width()), qRound(field.height()));
    shot->draw(field);
    field.getMainTF().setVisible(true);
    QString marks;
    for (int i = 0; i < field.text().size(); ++i) {
        const QRectF box = field.getMainTF().characterBox(i).value_or(QRectF());
        const Argb pixel = shot->pixel(qRound(box.center().x()), static_cast<int>(box.bottom() - 2));
        marks += pixel == 0 ? ' ' : qRed(pixel) > 128 ? '=' : '-';
    }
    return marks;
}
