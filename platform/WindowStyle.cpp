#include "platform/WindowStyle.h"

#include "platform/Faces.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>
#include <QStyleFactory>

// Fusion everywhere, so the layouts are the same on every desktop.
WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void WindowStyle::applyToApplication()
{
    Faces::applyToApplication();
    QApplication::setStyle(new WindowStyle);
}

void WindowStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A label would take "IF <A> <op> <B>" for markup and swallow it.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextFormat(Qt::PlainText);
}

// Fusion draws the thumb barely lighter than its track; here the track is shaded and the
// thumb a raised button on it, each edge drawn out.
void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider arrows = *bar;
    arrows.subControls &= ~(SC_ScrollBarSlider | SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
    const QRect track = subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(track, bar->palette.color(QPalette::Dark).lighter(135));
    if (!(bar->state & State_Enabled) || bar->minimum == bar->maximum)
        return;
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
    qDrawWinButton(painter, thumb, bar->palette, pressed, &bar->palette.brush(QPalette::Button));
}
