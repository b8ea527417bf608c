#include "resources/DialogTemplate.h"

#include "resources/TemplateText.h"

#include <array>

namespace {

// The about box. The version line (1015) and the link (1005) are filled in when it opens.
constexpr std::array kAboutControls{
    ControlTemplate{IDC_STATIC, ControlKind::Icon, "", 11, 17, 20, 20, 0},
    ControlTemplate{1015, ControlKind::Static, "Calculator", 40, 10, 119, 8, kNoPrefix},
    ControlTemplate{IDC_STATIC, ControlKind::Static,
                    TEMPLATE_TEXT("CAboutDlg", "© 2026 The Quorvel developers"), 40, 26, 119, 8, 0},
    ControlTemplate{IDOK, ControlKind::DefPushButton, TEMPLATE_TEXT("CAboutDlg", "OK"), 178, 7, 50,
                    16, kTabStop | kGroup},
    ControlTemplate{1005, ControlKind::Static, "http://quorvel.example/", 40, 42, 119, 8, 0},
};

// The calculator's main window.
constexpr std::array kMainControls{
    ControlTemplate{1001, ControlKind::ComboBox, "", 12, 12, 249, 100, kVScroll | kTabStop},
    ControlTemplate{IDOK, ControlKind::DefPushButton, TEMPLATE_TEXT("CQuorvelDlg", "Calculate"), 76,
                    59, 50, 16, kTabStop},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, TEMPLATE_TEXT("CQuorvelDlg", "Exit"), 148,
                    59, 50, 16, kTabStop},
    ControlTemplate{IDC_STATIC, ControlKind::GroupBox, TEMPLATE_TEXT("CQuorvelDlg", "Expression"),
                    7, 2, 260, 29, 0},
    ControlTemplate{IDC_STATIC, ControlKind::Static, TEMPLATE_TEXT("CQuorvelDlg", "Result:"), 6, 41,
                    28, 11, kAlignRight},
    ControlTemplate{1002, ControlKind::Edit, "", 39, 38, 222, 14,
                    kReadOnly | kBorder | kAutoHScroll | kTabStop},
    ControlTemplate{
        1000, ControlKind::CheckBox,
        TEMPLATE_TEXT("CQuorvelDlg", "Copy the result to the clipboard after calculating"), 7, 82,
        183, 8, kTabStop},
    ControlTemplate{1003, ControlKind::CheckBox,
                    TEMPLATE_TEXT("CQuorvelDlg", "Show the results of other formats"), 7, 96, 135,
                    8, kTabStop},
    ControlTemplate{1012, ControlKind::Static,
                    TEMPLATE_TEXT("CQuorvelDlg", "Results in other formats:"), 7, 112, 86, 10, 0},
    ControlTemplate{1013, ControlKind::Edit, "", 7, 125, 260, 55,
                    kMultiLine | kReadOnly | kBorder | kHScroll | kAutoHScroll | kTabStop},
};

// The bit-width dialog.
constexpr std::array kSetBitControls{
    ControlTemplate{IDOK, ControlKind::DefPushButton, TEMPLATE_TEXT("CSetBitDlg", "OK"), 32, 69, 50,
                    16, kTabStop},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, TEMPLATE_TEXT("CSetBitDlg", "Cancel"), 104,
                    69, 50, 16, kTabStop},
    ControlTemplate{IDC_STATIC, ControlKind::GroupBox, TEMPLATE_TEXT("CSetBitDlg", "整数位数"), 19,
                    3, 147, 59, 0},
    ControlTemplate{1001, ControlKind::RadioButton, TEMPLATE_TEXT("CSetBitDlg", "32位"), 74, 20, 36,
                    10, kGroup},
    ControlTemplate{1002, ControlKind::RadioButton, TEMPLATE_TEXT("CSetBitDlg", "64位"), 74, 38, 36,
                    10, 0},
};

// The update check.
constexpr std::array kUpdateControls{
    ControlTemplate{1017, ControlKind::PushButton, TEMPLATE_TEXT("CUpdateDlg", "OK"), 33, 58, 50,
                    14, kTabStop},
    ControlTemplate{1020, ControlKind::PushButton, TEMPLATE_TEXT("CUpdateDlg", "Cancel"), 98, 58,
                    50, 14, kTabStop},
    ControlTemplate{1016, ControlKind::Static,
                    TEMPLATE_TEXT("CUpdateDlg", "Obtaining the latest version, please wait..."), 24,
                    19, 198, 22, kWordWrap},
};

constexpr std::array kTemplates{
    DialogTemplate{100, TEMPLATE_TEXT("CAboutDlg", "About Calculator"), 235, 72, kAboutControls,
                   "CAboutDlg"},
    DialogTemplate{102, TEMPLATE_TEXT("CQuorvelDlg", "Calculator"), 275, 187, kMainControls,
                   "CQuorvelDlg"},
    DialogTemplate{103, TEMPLATE_TEXT("CSetBitDlg", "设置整数位数"), 186, 95, kSetBitControls,
                   "CSetBitDlg"},
    DialogTemplate{106, TEMPLATE_TEXT("CUpdateDlg", "Calculator"), 247, 89, kUpdateControls,
                   "CUpdateDlg"},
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
