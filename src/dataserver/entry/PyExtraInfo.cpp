#include "dataserver/entry/PyExtraInfo.h"

#include "dataserver/utils/ChineseText.h"
#include "frame/ui/Global.h"

QString PyExtraInfo::getCiHtml() const {
    if (_ci.isEmpty())
        return "/";
    const QStringList syllables = _ciPy.isEmpty() ? QStringList() : _ciPy.split('|');
    // In the word the syllable may have lost its tone, or gained an "r".
    qsizetype own = -1;
    for (const QString& form : {_py, _sm + replaceFirst(_ym, "ü", "u"), _py + 'r'}) {
        if (own < 0)
            own = syllables.indexOf(form);
    }
    // The word is data, and must not be read as markup.
    if (own < 0)
        return _ci.toHtmlEscaped();

    QString html;
    for (qsizetype i = 0; i < _ci.size(); ++i)
        html += QString("<font color='#%1'>%2</font>")
                    .arg(i == own ? "2AB673" : "000000", QString(_ci[i]).toHtmlEscaped());
    return html;
}

QString PyExtraInfo::getPdSound() const {
    const int mode = Global::getSpeakMode();
    const QString& chosen = mode == 1 ? _pdSound1 : mode == 2 ? _pdSound2 : _pdSound;
    return chosen.isEmpty() ? _pdSound : chosen;
}
