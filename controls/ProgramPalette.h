// The one set of colours every window of the program is drawn with: the dialogs' flat light grey,
// black text, white edit boxes and a blue selection. The program's look is fixed by its templates
// and colours, so the desktop's colour scheme (a dark one included) changes none of it.
#pragma once

#include <QColor>
#include <QPalette>

inline constexpr QRgb kDialogBackground = qRgb(246, 246, 246);
// The face of controls, which a static text shows when the dialog does not colour it.
inline constexpr QRgb kControlFace = qRgb(239, 239, 239);

// Every role of every colour group is set, so nothing of the desktop's palette shows through.
QPalette ProgramPalette();

// Makes the palette the application's, for every window, menu, message box and tooltip, also
// those of the desktop's widget classes; call it once the application and its style exist.
void UseProgramPalette();
