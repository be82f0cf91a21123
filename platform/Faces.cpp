/*
 * Builds each font from one row of a table that pairs a Windows face name with substitute
 * families, a pitch and a style hint. The public functions choose a row by its enum value.
 * applyToApplication instead walks the whole table to register the substitutions, then sets the
 * default font.
 */
#include "platform/Faces.h"

#include <QGuiApplication>

namespace {

enum Face { SansSerif, Arial, ArialNarrow, CourierNew, TimesNewRoman };

struct Twin {
    const char* windowsFace;
    QStringList twins;  // Debian's fonts-liberation first, then other metric twins
    bool fixedPitch;
    QFont::StyleHint hint;
};

// In the order of Face.
const Twin twins[] = {
    // MS Sans Serif has no metric twin; Arial's is nearest its widths at 8 pt.
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "Arial"}, false, QFont::SansSerif},
    {"Arial", {"Liberation Sans", "Arimo", "Arial"}, false, QFont::SansSerif},
    {"Arial Narrow", {"Liberation Sans Narrow", "Arial Narrow", "Liberation Sans"}, false,
     QFont::SansSerif},
    {"Courier New", {"Liberation Mono", "Cousine", "Courier New"}, true, QFont::TypeWriter},
    {"Times New Roman", {"Liberation Serif", "Tinos", "Times New Roman"}, false, QFont::Serif},
};

QFont face(Face which, qreal points)
{
    const Twin& t = twins[which];
    QFont made;
    made.setFamilies(t.twins);
    // The hint and pitch count when none of the families is installed: Qt then looks for a font by
    // them.
    made.setStyleHint(t.hint);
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

QFont Faces::timesNewRoman(qreal points)
{
    return face(TimesNewRoman, points);
}

void Faces::applyToApplication()
{
    // These serve fonts made by Windows name elsewhere; face() lists the twins itself and does not
    // depend on them.
    for (const Twin& t : twins)
        QFont::insertSubstitutions(QString::fromLatin1(t.windowsFace), t.twins);
    QGuiApplication::setFont(sansSerif());
}
