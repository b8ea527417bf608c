// The program's resource, control and command ids, in one place: the templates of resources/
// give their controls these ids and the dialogs look the controls up by the same names, so a
// dialog cannot look for a control its template does not have.
#pragma once

#include <cstdint>

// Dialog templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_QUORVEL_DIALOG = 102;
inline constexpr int IDD_SETBIT = 103;
inline constexpr int IDD_UPDATE = 106;

// The standard buttons, and the id of the controls nothing looks up.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

// The controls of the main window (template 102).
inline constexpr int IDC_COPY_RESULT = 1000;
inline constexpr int IDC_EXPRESSION = 1001;
inline constexpr int IDC_RESULT = 1002;
inline constexpr int IDC_SHOW_DETAIL = 1003;
inline constexpr int IDC_OTHER_LABEL = 1012;
inline constexpr int IDC_OTHER_FORMATS = 1013;

// The controls of the about box (template 100).
inline constexpr int IDC_LINK = 1005;
inline constexpr int IDC_VERSION = 1015;

// The radio group of the bit-width dialog (template 103), 32 bits first.
inline constexpr int IDC_BIT32 = 1001;
inline constexpr int IDC_BIT64 = 1002;

// The controls of the update check (template 106).
inline constexpr int IDC_MESSAGE = 1016;
inline constexpr int IDC_YES = 1017;
inline constexpr int IDC_CANCEL = 1020;

// The menu bar, the image of its items, and its commands.
inline constexpr std::uint32_t IDR_MAIN_MENU = 128;
inline constexpr std::uint32_t IDB_MENU_IMAGES = 131;
inline constexpr std::uint32_t ID_APP_ABOUT = 57664;
inline constexpr std::uint32_t ID_CHECKUPDATE = 32778;
inline constexpr std::uint32_t ID_HELP = 57670;
