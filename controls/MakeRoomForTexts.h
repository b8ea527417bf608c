// Room for a translation in a dialog laid out by a template. A template gives each control the
// width its text needs in the language it was written for; another language's words may need
// more. A control whose text is wider than it grows to fit, the controls beside it on its row move
// over (an edit box narrows instead, keeping its right edge), the group box around it widens, and
// the dialog widens only by what still does not fit. A text that fits changes nothing, so the
// template's own layout stays exactly as it is.
#pragma once

#include <QRect>

#include <vector>

struct RoomItem {
    enum class Kind {
        // Keeps its width; moves when the control before it grows.
        Fixed,
        // An edit or combo box: gives up width rather than moving, down to half its own.
        Narrowable,
        // A group box: frames the controls inside it and widens with them.
        Frame,
    };
    // Where the template puts it, in the coordinates of the dialog's client area, left to right.
    QRect rect;
    Kind kind = Kind::Fixed;
    // The width its text needs; 0 for a control that never grows.
    int need = 0;
};

struct RoomLayout {
    // The items' places, in the order given.
    std::vector<QRect> rects;
    int clientWidth = 0;
};

// margin: the room, in pixels, a grown control keeps from the right edge of its group box and
// of the dialog (less where the template keeps less).
RoomLayout MakeRoomForTexts(const std::vector<RoomItem>& items, int clientWidth, int margin);
