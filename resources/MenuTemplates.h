// The menu resources as plain tables: menu 128 (the main window's menu bar), string 101 and the
// table of command ids that have an image in bitmap 131. No toolkit here: the menu classes turn
// these rows into real menus.
#pragma once

#include "resources/ResourceIds.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Item flags. States read from a menu and flags passed to one are these bits combined.
inline constexpr std::uint32_t MF_STRING = 0x0;
inline constexpr std::uint32_t MF_GRAYED = 0x1;
inline constexpr std::uint32_t MF_DISABLED = 0x2;
inline constexpr std::uint32_t MF_CHECKED = 0x8;
inline constexpr std::uint32_t MF_POPUP = 0x10;
inline constexpr std::uint32_t MF_END = 0x80;
inline constexpr std::uint32_t MF_OWNERDRAW = 0x100;
inline constexpr std::uint32_t MF_BYPOSITION = 0x400;
inline constexpr std::uint32_t MF_SEPARATOR = 0x800;

// Where bitmap 131 lives among the program's compiled-in images.
inline constexpr std::string_view kMenuImagesPath = ":/images/bitmap131.png";
// Width and height of one image of bitmap 131.
inline constexpr int kMenuImageSize = 20;

// One row of a menu template, in the order a menu resource stores them: a row with MF_POPUP is
// followed by the rows of its sub-menu, and MF_END marks the last row of each level.
struct MenuTemplateItem {
    std::uint32_t nFlags;
    std::uint32_t nID;
    std::string_view strText;
};

// Where the catalogues keep the texts of the menus and of the strings (see TemplateText.h).
inline constexpr const char* kMenuTextContext = "MainMenu";

// The rows of menu template nID; empty for an id that names no menu.
std::span<const MenuTemplateItem> FindMenuTemplate(std::uint32_t nID);

// Command id by image index in bitmap 131.
inline constexpr std::array<std::uint32_t, 8> kMenuImageIds = {
    57601, // open: opening yellow folder
    57603, // save: diskette
    57607, // print: printer
    57634, // copy: two pages
    57637, // paste: clipboard with a page
    57643, // undo: green arrow bending left
    57644, // redo: green arrow bending right
    57670, // help: white question mark in a blue circle
};
