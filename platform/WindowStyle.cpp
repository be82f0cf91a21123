#include "platform/WindowStyle.h"

#include "platform/Faces.h"

#include <QApplication>
#include <QLabel>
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
