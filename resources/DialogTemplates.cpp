/*
 * Holds the fixed layout of four dialogs as compile-time tables and finds one of them by its id.
 * Each dialog has its own array of control rows, and a table at the end ties an id, caption and
 * size to a view of that array, so the arrays have to be defined before it. Control ids are unique
 * at most within one dialog: 1001 is the expression box in the main window and the 32-bit button
 * in the bit-width dialog, and several rows share IDC_STATIC. Texts wrapped in TEMPLATE_TEXT
 * compile to the bare string, so the context reaches the running program only through the last
 * field of each dialog row.
 */
#include "resources/DialogTemplate.h"

#include "resources/TemplateText.h"

#include <array>

namespace {

// The about box. The version line and the link are filled in when it opens.
constexpr std::array kAboutControls{
    ControlTemplate{IDC_STATIC, ControlKind::Icon, "", 11, 17, 20, 20, 0},
    ControlTemplate{IDC_VERSION, ControlKind::Static, "Calculator", 40, 10, 119, 8, kNoPrefix},
    ControlTemplate{IDC_STATIC, ControlKind::Static,
                    TEMPLATE_TEXT("CAboutDlg", "© 2026 The Quorvel developers"), 40, 26, 119, 8, 0},
    ControlTemplate{IDOK, ControlKind::DefPushButton, TEMPLATE_TEXT("CAboutDlg", "OK"), 178, 7, 50,
                    16, kTabStop | kGroup},
    ControlTemplate{IDC_LINK, ControlKind::Static, "http://quorvel.example/", 40, 42, 119, 8, 0},
};

// The calculator's main window.
constexpr std::array kMainControls{
    ControlTemplate{IDC_EXPRESSION, ControlKind::ComboBox, "", 12, 12, 249, 100,
                    kVScroll | kTabStop},
    ControlTemplate{IDOK, ControlKind::DefPushButton, TEMPLATE_TEXT("CQuorvelDlg", "Calculate"), 76,
                    59, 50, 16, kTabStop},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, TEMPLATE_TEXT("CQuorvelDlg", "Exit"), 148,
                    59, 50, 16, kTabStop},
    ControlTemplate{IDC_STATIC, ControlKind::GroupBox, TEMPLATE_TEXT("CQuorvelDlg", "Expression"),
                    7, 2, 260, 29, 0},
    ControlTemplate{IDC_STATIC, ControlKind::Static, TEMPLATE_TEXT("CQuorvelDlg", "Result:"), 6, 41,
                    28, 11, kAlignRight},
    ControlTemplate{IDC_RESULT, ControlKind::Edit, "", 39, 38, 222, 14,
                    kReadOnly | kBorder | kAutoHScroll | kTabStop},
    ControlTemplate{
        IDC_COPY_RESULT, ControlKind::CheckBox,
        TEMPLATE_TEXT("CQuorvelDlg", "Copy the result to the clipboard after calculating"), 7, 82,
        183, 8, kTabStop},
    ControlTemplate{IDC_SHOW_DETAIL, ControlKind::CheckBox,
                    TEMPLATE_TEXT("CQuorvelDlg", "Show the results of other formats"), 7, 96, 135,
                    8, kTabStop},
    ControlTemplate{IDC_OTHER_LABEL, ControlKind::Static,
                    TEMPLATE_TEXT("CQuorvelDlg", "Results in other formats:"), 7, 112, 86, 10, 0},
    ControlTemplate{IDC_OTHER_FORMATS, ControlKind::Edit, "", 7, 125, 260, 55,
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
    ControlTemplate{IDC_BIT32, ControlKind::RadioButton, TEMPLATE_TEXT("CSetBitDlg", "32位"), 74,
                    20, 36, 10, kGroup},
    ControlTemplate{IDC_BIT64, ControlKind::RadioButton, TEMPLATE_TEXT("CSetBitDlg", "64位"), 74,
                    38, 36, 10, 0},
};

// The update check.
constexpr std::array kUpdateControls{
    ControlTemplate{IDC_YES, ControlKind::PushButton, TEMPLATE_TEXT("CUpdateDlg", "OK"), 33, 58, 50,
                    14, kTabStop},
    ControlTemplate{IDC_CANCEL, ControlKind::PushButton, TEMPLATE_TEXT("CUpdateDlg", "Cancel"), 98,
                    58, 50, 14, kTabStop},
    ControlTemplate{IDC_MESSAGE, ControlKind::Static,
                    TEMPLATE_TEXT("CUpdateDlg", "Obtaining the latest version, please wait..."), 24,
                    19, 198, 22, kWordWrap},
};

// Each row stores a span, not a copy, of its control array; that works because the arrays are
// constants that live as long as the program. The last string has to equal the context given to
// TEMPLATE_TEXT in that dialog's rows, or catalogue lookups under it would miss. Sizes have to
// enclose the controls: the main window's lowest box starts at 125 and is 55 high, so it ends at
// 180 of 187.
constexpr std::array kTemplates{
    DialogTemplate{IDD_ABOUTBOX, TEMPLATE_TEXT("CAboutDlg", "About Calculator"), 235, 72,
                   kAboutControls, "CAboutDlg"},
    DialogTemplate{IDD_QUORVEL_DIALOG, TEMPLATE_TEXT("CQuorvelDlg", "Calculator"), 275, 187,
                   kMainControls, "CQuorvelDlg"},
    DialogTemplate{IDD_SETBIT, TEMPLATE_TEXT("CSetBitDlg", "设置整数位数"), 186, 95,
                   kSetBitControls, "CSetBitDlg"},
    DialogTemplate{IDD_UPDATE, TEMPLATE_TEXT("CUpdateDlg", "Calculator"), 247, 89, kUpdateControls,
                   "CUpdateDlg"},
};

} // namespace

// The result points into the constant table, so callers neither free it nor need to copy it.
const DialogTemplate* FindDialogTemplate(int id) {
    // Iterates by reference because the address of the element is returned; a copy would die with
    // the loop.
    for (const DialogTemplate& dialog : kTemplates) {
        // The first match wins, so ids must stay distinct. For 103 the rows 100 and 102 are passed
        // over and the third is returned.
        if (dialog.id == id) {
            return &dialog;
        }
    }
    // Reached by an id such as 101, so a caller has to test the pointer before using it.
    return nullptr;
}
