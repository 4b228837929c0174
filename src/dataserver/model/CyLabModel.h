#pragma once

#include "dataserver/model/SharedModel.h"

/// The names of word pictures, an optional data file.
class CyLabModel : public SharedModel<CyLabModel> {
public:
    struct Picture {
        QString tag; ///< Names one or more words.
        QString image;
    };

    static CyLabModel& getInstansce() { return instance(); }

    /// The pictures whose tag holds the word.
    QList<Picture> getCyInfo(const QString& word);

private:
    void openFile() override;
};
