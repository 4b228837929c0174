/*
 * Splits a line of text into its distinct characters, shows them as a grid and opens what belongs
 * to the chosen one. With `_isHzBandu` that is the character's card, after a question about the
 * reading if there are several; otherwise it is the animation of the reading. The grid and `open`
 * share `_hzArray`, so an index from the grid finds its character there.
 */
#include "characters/ui/dialog/BanduDialog.h"

#include "characters/app/HzScene.h"
#include "characters/ui/dialog/PySelectDlg.h"
#include "dataserver/model/HzModel.h"
#include "pinyin/app/PyGroupAnimScene.h"
#include "pinyin/app/PyScene.h"

namespace {

/// What the last dialog offered.
struct LastLine {
    QString text;
    QStringList characters;
};

constexpr PerRun<LastLine> lastLine;

} // namespace

QStringList BanduDialog::offered() const {
    if (_hzbuf == lastLine->text)
        return lastLine->characters;
    QStringList characters = HzGridView::split(_hzbuf);
    // The first of each repeated character stays, so the order of the line is kept.
    characters.removeDuplicates();
    if (_isHzBandu)
        characters.removeIf(std::not_fn(Global::supportBanduHz));
    return characters;
}

void BanduDialog::load() {
    _hzArray = offered();
    if (_hzArray.isEmpty()) {
        Global::alert("没有可学习的汉字");
        // The result has to be in place before the scene ends, and the return keeps an empty grid
        // from being built.
        _eventInfo = kNothingToStudy;
        endScene();
        return;
    }
    *lastLine = {_hzbuf, _hzArray};
    showGrid(_hzArray, GridImp<HzGrid>(), {});
    if (const PyScene* page = _isHzBandu ? nullptr : getScene<PyScene>())
        showTitle(page->curPy());
    GridDialog::load();
}

std::optional<QString> BanduDialog::readingOf(const QString& hz) const {
    const auto entry = std::ranges::find(_hzPyInfo, hz, &HzPy::hz);
    return entry == _hzPyInfo.end() ? std::nullopt : std::optional(entry->py);
}

void BanduDialog::open(int index) {
    const QString hz = _hzArray.value(index);
    const auto reading = readingOf(hz);
    if (!_isHzBandu) {
        if (reading && !reading->isEmpty())
            make<PyGroupAnimScene>(*reading)->startScene();
        return;
    }
    // The question needs a known reading and at least two to choose from; in all other cases the
    // card opens at once.
    const auto record = reading ? HzModel::getHzInfo(hz) : nullptr;
    if (!record || record->getPyAll().size() < 2)
        return openCard(index);
    // A dialog that ends without a reading opens no card.
    const ExitHandler chosen{this, [this, index](const QVariant& result) {
                                 if (result.isValid())
                                     openCard(index);
                             }};
    make<PySelectDlg>(*reading, hz, record->getPyAll(), record->_py)->popUpScene(this, chosen);
}

void BanduDialog::openCard(int index) {
    // The card lets the music play again, but the media player still waits below.
    make<HzScene>(_hzArray, index)->startScene({this, &BanduDialog::pauseBgSound});
}
