#include "resources/DialogTemplate.h"

#include <array>

namespace {

// The about box.
constexpr std::array kAboutControls{
    ControlTemplate{IDC_STATIC, ControlKind::Icon, "", 11, 17, 20, 20, 0},
    ControlTemplate{1015, ControlKind::Static, "Calculator", 40, 10, 119, 8, kNoPrefix},
    ControlTemplate{IDC_STATIC, ControlKind::Static, "© 2026 The Quorvel developers", 40, 26, 119,
                    8, 0},
    ControlTemplate{IDOK, ControlKind::DefPushButton, "OK", 178, 7, 50, 16, kTabStop | kGroup},
    ControlTemplate{1005, ControlKind::Static, "http://quorvel.example/", 40, 42, 119, 8, 0},
};

// The calculator's main window.
constexpr std::array kMainControls{
    ControlTemplate{1001, ControlKind::ComboBox, "", 12, 12, 249, 100, kVScroll | kTabStop},
    ControlTemplate{IDOK, ControlKind::DefPushButton, "Calculate", 76, 59, 50, 16, kTabStop},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, "Exit", 148, 59, 50, 16, kTabStop},
    ControlTemplate{IDC_STATIC, ControlKind::GroupBox, "Expression", 7, 2, 260, 29, 0},
    ControlTemplate{IDC_STATIC, ControlKind::Static, "Result:", 6, 41, 28, 11, kAlignRight},
    ControlTemplate{1002, ControlKind::Edit, "", 39, 38, 222, 14,
                    kReadOnly | kBorder | kAutoHScroll | kTabStop},
    ControlTemplate{1000, ControlKind::CheckBox,
                    "Copy the result to the clipboard after calculating", 7, 82, 183, 8, kTabStop},
    ControlTemplate{1003, ControlKind::CheckBox, "Show the results of other formats", 7, 96, 135, 8,
                    kTabStop},
    ControlTemplate{1012, ControlKind::Static, "Results in other formats:", 7, 112, 86, 10, 0},
    ControlTemplate{1013, ControlKind::Edit, "", 7, 125, 260, 55,
                    kMultiLine | kReadOnly | kBorder | kHScroll | kAutoHScroll | kTabStop},
};

// The bit-width dialog.
constexpr std::array kSetBitControls{
    ControlTemplate{IDOK, ControlKind::DefPushButton, "OK", 32, 69, 50, 16, kTabStop},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, "Cancel", 104, 69, 50, 16, kTabStop},
    ControlTemplate{IDC_STATIC, ControlKind::GroupBox, "整数位数", 19, 3, 147, 59, 0},
    ControlTemplate{1001, ControlKind::RadioButton, "32位", 74, 20, 36, 10, kGroup},
    ControlTemplate{1002, ControlKind::RadioButton, "64位", 74, 38, 36, 10, 0},
};

// The update check.
constexpr std::array kUpdateControls{
    ControlTemplate{1017, ControlKind::PushButton, "OK", 33, 58, 50, 14, kTabStop},
    ControlTemplate{1020, ControlKind::PushButton, "Cancel", 98, 58, 50, 14, kTabStop},
    ControlTemplate{1016, ControlKind::Static, "Obtaining the latest version, please wait...", 24,
                    19, 198, 22, kWordWrap},
};

constexpr std::array kTemplates{
    DialogTemplate{100, "About Calculator", 235, 72, kAboutControls},
    DialogTemplate{102, "Calculator", 275, 187, kMainControls},
    DialogTemplate{103, "设置整数位数", 186, 95, kSetBitControls},
    DialogTemplate{106, "Calculator", 247, 89, kUpdateControls},
};

} // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : kTemplates) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    return nullptr;
}
