// Dialogs open centred over the window they belong to, measured by their frames (the window
// manager's borders and caption included), as a person sees them; a window that belongs to none
// opens centred on the screen's work area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a frame of frameSize centred over ownerFrame, or over workArea when
// ownerFrame is empty, then moved into workArea as far as it fits there: a frame larger than the
// area keeps its top-left corner (the caption) inside it.
QPoint CentredFramePosition(QSize frameSize, const QRect& ownerFrame, const QRect& workArea);

// Places the top-level window before it is shown. Its frame is not known until the window system
// has framed it, so it is placed as if it had the owner's borders, and placed again by its real
// frame as soon as it is mapped. An owner of null centres it on the screen.
void CentreWindowByFrame(QWidget* window, QWidget* owner);
