/*
 * Shows the syllables of a line as a grid in which each can be opened for study. The constructor
 * drops repeats and syllables without extra data, and fills two lists in step, so that one grid
 * index serves both the syllable and its character.
 */
#include "pinyin/ui/dialog/PyBanduDialog.h"

#include "dataserver/model/HzModel.h"
#include "frame/inter/GridImps.h"
#include "frame/utils/CommUtil.h"
#include "pinyin/app/PyBanduStudyScene.h"
#include "pinyin/app/PyGroupAnimScene.h"
#include "pinyin/app/PyScene.h"

#include <QRegularExpression>

PyBanduDialog::PyBanduDialog(const QString& pybuf, const QString& hzbuf, bool isBandu) : _isBandu(isBandu) {
    const QString characters = CommUtil::replacePunctuation(hzbuf);
    const QStringList syllables = pybuf.split(QRegularExpression(" +"));
    for (qsizetype i = 0; i < syllables.size(); ++i) {
        if (!_pyBanduArray.contains(syllables[i]) && HzModel::existPyExtra(syllables[i])) {
            _pyBanduArray << syllables[i];
            // Taken by the position in the whole line, not in the filtered list: "ma ma hao" keeps
            // characters 0 and 2. Past the end of the characters this is empty.
            _hzArray << characters.mid(i, 1);
        }
    }
}

void PyBanduDialog::load() {
    GridDialog::load();
    if (_pyBanduArray.isEmpty()) {
        Global::alert("没有可学习的拼音");
        endScene();
        return;
    }
    if (const PyScene* page = _isBandu ? nullptr : getScene<PyScene>())
        showTitle(page->curPy());
    showGrid(_pyBanduArray, PinyinGridImp(1), {.row = 3});
}

void PyBanduDialog::open(int index) {
    const QString& py = _pyBanduArray[index];
    if (!_isBandu) {
        make<PyGroupAnimScene>(py)->startScene();
        return;
    }
    QString hz = _hzArray[index];
    // Only a missing character is looked up by its syllable; it stays empty if that finds nothing.
    if (const auto known = hz.isEmpty() ? HzModel::getHzInfoByPy(py) : nullptr)
        hz = known->_hz;
    make<PyBanduStudyScene>(py, hz)->startScene();
}
