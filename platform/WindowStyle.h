// The look every window shares, set once at start-up: the program's faces and the
// platform style, with the design's and the user's texts always shown as plain text, and
// scroll bar thumbs raised like buttons, as they are on the desktop the design was made on.
#pragma once

#include <QProxyStyle>

class WindowStyle : public QProxyStyle {
public:
    WindowStyle();

    // Faces and style for the whole application; call once, after the application object.
    static void applyToApplication();

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};
