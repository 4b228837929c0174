/*
 * Finds the letter that carries the tone mark.
 */
#include "pinyin/utils/PyTables.h"

int PyTables::getToneIndex(const QString& py) {
    // The second letter takes it: "gui" gives 2.
    for (const char* pair : {"ui", "iu"}) {
        if (py.contains(pair))
            return static_cast<int>(py.indexOf(pair)) + 1;
    }
    // Rank decides, not position: "xue" gives 2.
    for (const QChar vowel : QStringView(u"aoeiuü")) {
        if (py.contains(vowel))
            return static_cast<int>(py.indexOf(vowel));
    }
    return -1;
}
