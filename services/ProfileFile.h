#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading and writing settings in the format of initialisation files: [Section] lines and
// key=value lines. Section and key names match without regard to ASCII case; blanks around
// names and values are dropped, and one pair of matching quotes (' or ") around a value. The
// first section of a name is the one used, and in it the first line of a key. Lines without
// '=' (comments, unknown text) are kept but never match. CR LF, LF and CR line ends are read.

inline constexpr std::size_t kProfileValueSize = 260; // value bytes read, terminator included

// A settings file larger than this is not one the program wrote: it reads as missing, and
// writes to it are refused so none of it is lost. A write that would take a file past it is
// refused too, so the program never writes a file it would then not read.
inline constexpr std::size_t kMaxProfileFileBytes = 1024 * 1024;

// The value of key in section of the file at path, at most kProfileValueSize - 1 bytes and
// ending at a NUL byte; defaultValue (cut likewise) when the file, the section or the key is
// missing or the file cannot be read.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path);

// Sets key in section to value, creating the file and the section when missing. Every other
// byte of the file stays as it was; the lines written end in CR LF. The file is replaced
// atomically. False when nothing was written: the file could not be read or replaced, it would
// grow past kMaxProfileFileBytes, or a name is empty or a text holds a line break or a NUL byte
// (it would not read back).
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path);
