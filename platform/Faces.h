// The program's faces, chosen here once: metric twins of the Windows faces the windows
// were laid out for, so the design's layouts in pixels hold. Start-up makes the standard
// face the whole application's; a control that names another face takes it from here.
#pragma once

#include <QFont>

namespace Faces {

// The forms' default: MS Sans Serif 8 pt.
inline constexpr qreal StandardPoints = 8;

QFont sansSerif(qreal points = StandardPoints);    // MS Sans Serif
QFont arial(qreal points = StandardPoints);        // Arial
QFont arialNarrow(qreal points = StandardPoints);  // Arial Narrow
QFont courierNew(qreal points = StandardPoints);   // Courier New, fixed pitch
QFont timesNewRoman(qreal points);                 // Times New Roman, a serif face

// The standard face for every window, and the Windows face names resolved to their
// twins wherever a control names one itself.
void applyToApplication();

}  // namespace Faces
