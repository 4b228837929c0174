#pragma once

#include "frame/ui/BaseScene.h"

class SwfSprite;

/// The user centre, behind the parental lock: the settings, and three tabs of pages about the method, the
/// course and the maker.
class UserPage : public BaseScene {
public:
    /// `frame` is the tab shown first, from 1.
    explicit UserPage(int frame = 1) : currentNum(frame - 1) {}

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

private:
    enum Tab { USERSET, WORDS, MALL, TORVA };
    enum Entry { Logout, Music, Documents, Pronunciation };

    void load() override;
    void unload() override;
    void loadError() override {}
    void onLayout(MovieClip* layout);

    void enterTab(int index);
    void showSettings() const;
    void showPointer(std::optional<int> entry);
    void settingsKey(Key key);
    void runEntry();
    void onLogoutAnswered(const QVariant& confirmed);

    MovieClip* pageClip() const;
    void showPage(int page);
    void pagesKey(Key key);
    void pressOnPage();
    /// The movie that belongs on the page shown; null for a page without one.
    Ref<SwfSprite>* movieOfPage();
    void showMovie(Ref<SwfSprite>& movie);
    void stopMovies() const;

    /// The tab, and the page of its clip, from 1.
    int currentNum;
    int fontIntroNum = 1;
    /// The settings entry that is pointed at; none while the tabs have the keys.
    std::optional<int> handNum;
    int _showTVChannelCount = 0;
    Ref<MovieClip> _pointer;
    Ref<SwfSprite> _partnerSwf, _krySwf;
};
