#pragma once

#include "services/FileCalls.h"

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file reading and replacing for the program's small text files.

enum class ReadOutcome {
    Read,     // the whole file is in the text
    Missing,  // there is no such file
    TooLarge, // the file holds more than the limit; the text holds its first limit bytes
    Failed,   // it exists but cannot be read (a directory, no permission, an I/O error)
};

// Reads the file at path into text, at most maxBytes of it. text is emptied first.
ReadOutcome ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& text);

// Replaces the file at path with contents, or creates it, atomically: the contents are written
// to a new file beside it, flushed to the disk and renamed over it, so a failure at any point
// leaves the old file whole and no temporary file behind. An existing file is replaced only when
// it is a plain file that this user may write; its permission bits are the new file's from the
// first byte on (a new file gets 0600 less the umask), so nobody reads a private file's contents
// in its temporary, nor in one that a killed writer left. When the folder takes no new file
// (no permission, a read-only file system) but the file itself may be written, the file is
// written in place instead, and only then is the replacement not atomic. The file keeps its
// owner and group: the temporary is given them before the rename, or, where the writer may not
// give a file away, the file is written in place as well. A new file in a folder of another user
// (root saving in a user's portable folder) is given to the folder's owner and group where the
// writer may. A symbolic link stays,
// and the file it leads to is replaced, or created when it does not exist yet. After a success,
// the temporaries of this file that killed writers left behind are removed, never one that
// another running writer still holds. False when the file was not written.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents);

// The same, through the given system calls.
bool ReplaceFileAtomicallyWith(const FileCalls& calls, const std::string& path,
                               std::string_view contents);
