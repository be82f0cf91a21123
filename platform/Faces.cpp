#include "platform/Faces.h"

#include <QGuiApplication>

namespace {

enum Face { SansSerif, Arial, ArialNarrow, CourierNew };

struct Twin {
    const char* windowsFace;
    QStringList twins;  // Debian's fonts-liberation first, then other metric twins
    bool fixedPitch;
};

// In the order of Face.
const Twin twins[] = {
    // MS Sans Serif has no metric twin; Arial's is nearest its widths at 8 pt.
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "Arial"}, false},
    {"Arial", {"Liberation Sans", "Arimo", "Arial"}, false},
    {"Arial Narrow", {"Liberation Sans Narrow", "Arial Narrow", "Liberation Sans"}, false},
    {"Courier New", {"Liberation Mono", "Cousine", "Courier New"}, true},
};

QFont face(Face which, qreal points)
{
    const Twin& t = twins[which];
    QFont made;
    made.setFamilies(t.twins);
    made.setStyleHint(t.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    made.setFixedPitch(t.fixedPitch);
    made.setPointSizeF(points);
    return made;
}

}  // namespace

QFont Faces::sansSerif(qreal points)
{
    return face(SansSerif, points);
}

QFont Faces::arial(qreal points)
{
    return face(Arial, points);
}

QFont Faces::arialNarrow(qreal points)
{
    return face(ArialNarrow, points);
}

QFont Faces::courierNew(qreal points)
{
    return face(CourierNew, points);
}

void Faces::applyToApplication()
{
    for (const Twin& t : twins)
        QFont::insertSubstitutions(QString::fromLatin1(t.windowsFace), t.twins);
    QGuiApplication::setFont(sansSerif());
}
