// The dialog templates as plain tables: positions and sizes in dialog units, converted to pixels
// by the dialog base from its font, so the layout follows the font as a template does.
#pragma once

#include "resources/ResourceIds.h"

#include <span>

enum class ControlKind {
    PushButton,
    DefPushButton,
    GroupBox,
    Static,
    Icon,
    Edit,
    ComboBox,
    CheckBox,
    RadioButton,
};

// Style bits a control may carry; only the ones the program's templates use.
enum ControlStyle : unsigned {
    kTabStop = 1u << 0,
    kGroup = 1u << 1,
    kReadOnly = 1u << 2,
    kMultiLine = 1u << 3,
    kAlignRight = 1u << 4,
    kAlignCenter = 1u << 5,
    kHScroll = 1u << 6,
    kVScroll = 1u << 7,
    kAutoHScroll = 1u << 8,
    kBorder = 1u << 9,
    kNoPrefix = 1u << 10,
    kCenterImage = 1u << 11,
    kWordWrap = 1u << 12,
    kHidden = 1u << 13,
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int cx, cy;
    std::span<const ControlTemplate> controls;
    // Where the catalogues keep the caption and the control texts (see TemplateText.h).
    const char* textContext;
};

// Template 100, 102, 103 or 106; nullptr for any other id.
const DialogTemplate* FindDialogTemplate(int id);
