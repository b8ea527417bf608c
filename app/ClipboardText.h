// Places a text on the system clipboard, as plain text.
#pragma once

#include <string_view>

// 1 when the text (UTF-8) was placed on the clipboard, 0 when there is no clipboard to take it.
// On X11 the clipboard keeps the text while the program runs.
int CopyTextToClipboard(std::string_view text);
