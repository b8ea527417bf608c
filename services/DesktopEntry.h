#pragma once

#include <optional>
#include <string>
#include <string_view>

// The desktop's application entries (.desktop files), as far as opening a web page needs them.

// The Exec value of the [Desktop Entry] group of a desktop file's content, with its string
// escapes (\s \n \t \r \\) resolved; nothing when the group or the key is missing.
std::optional<std::string> DesktopEntryExec(std::string_view content);

// The path of the desktop file with the given id (such as "browser.desktop") in the
// applications folders of XDG_DATA_HOME (or ~/.local/share) and then XDG_DATA_DIRS (or
// /usr/local/share:/usr/share), absolute folders only; nothing when none exists or the id is not
// a plain file name.
std::optional<std::string> FindDesktopFile(std::string_view desktopId);
