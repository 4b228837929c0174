#pragma once

#include "frame/ui/BaseScene.h"

/// The reading library's help page. It also listens for the two maintenance sequences of "qiko.ini", which
/// wipe the local data and open the bulk download.
class DuyiDuHelpScene : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;

    void countForWipe(Key key);
    void countForDownload(Key key);

    int _wipeCount = 0;
    int _downloadCount = 0;
    bool _awaitsSecondKey = false;
};
