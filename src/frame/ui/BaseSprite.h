#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

class QvTextField;

/// The base of the player's views, with the factories of its text fields. The fields ignore the pointer, and
/// their text shows whole even where their box is smaller.
class BaseSprite : public Container {
public:
    /// In the device font, sized to the text.
    static Ref<TextField> createTextEng(const QString& eng, double size, bool bold = false,
                                        Align algin = Align::Center, Rgb color = 0);
    /// The same for markup that the player made itself; never for a text from outside.
    static Ref<TextField> createTextEngHTML(const QString& eng, double size, bool bold = false,
                                            Align algin = Align::Center);
    /// Half the size wide for each letter, and twice the size high.
    static Ref<TextField> createTextPy(const QString& py, double size, Rgb pyColor = 0);
    /// In a square of the text size.
    static Ref<TextField> createTextHz(const QString& hz, double size, Rgb hzColor = 0, double letterSpa = 0,
                                       bool wordWrap = false, Align algin = Align::Center);
    /// A marked text in the device font, as wide as the text size and as high as the text.
    static Ref<QvTextField> createQvTextField(const QString& hz, double size, Rgb color = 0,
                                              double leading = 10, bool wordWrap = false,
                                              Align algin = Align::Center);
};
