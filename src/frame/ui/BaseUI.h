#pragma once

#include "frame/ui/BaseSprite.h"
#include "platform/movie/MovieClip.h"

/// A view with a logical size, and the helpers with which screens work on their layouts. Every lookup gives
/// null for a null parent or a missing child, and every setter then does nothing.
class BaseUI : public BaseSprite {
public:
    /// As a coordinate of `addUI`: the middle of this view.
    static constexpr double CENTER = -1;

    explicit BaseUI(int w = 0, int h = 0) : _width(w), _height(h) {}

    void setBackground(Rgb color, double alpha = 1);
    /// Places a child and adds it in front or, with an `order` above 0, at that index.
    void addUI(Element* sp, double x = 0, double y = 0, int order = -1);

    static MovieClip* getMovieClip(const Container* parent, const QString& name);
    static TextField* getTextField(const Container* parent, const QString& name);
    static TextField* setTextField(const Container* parent, const QString& name, const QString& str);
    /// With `warpContent` the field stops wrapping and is fitted to its text.
    static TextField* setTextFieldWarp(const Container* parent, const QString& name, const QString& str,
                                       bool warpContent);
    /// Shows a frame that the child has, and stops the child and the clips in it.
    static MovieClip* setMovieClipFrame(const Container* parent, const QString& name, int frame);
    static MovieClip* stopMovieClip(const Container* parent, const QString& name);

    /// Lays a field over the whole of a box, with its text in the middle, and hands it back.
    static Ref<TextField> fillBox(MovieClip* box, const Ref<TextField>& field);

    /// Moves the hand to a clip, which shows its frame 2 while the clip that had it goes back to frame 1.
    static void setFocus(MovieClip* mc);
    /// Takes the hand away, and puts these clips back to frame 1.
    static void clearFocus(std::initializer_list<MovieClip*> clips);
    static bool isFocus(const Element* mc);

    static void moveMovieClip(Element* mc, double fromX, double toX, double fromY, double toY,
                              double duration = 0.5, Action complete = {});

    /// Replaces a layout's text field by a marked one, in front of its siblings.
    static Ref<QvTextField> convertQvTextFiled(TextField* tf);
    /// Replaces a layout's text field by a plain one of the same name, in front of its siblings.
    static Ref<TextField> convertTextFiled(TextField* tf);

    int _width;
    int _height;

protected:
    virtual void onDraw();

    Rgb _backgroundColor = 0;
    double _backgroundAlpha = 1;
};
