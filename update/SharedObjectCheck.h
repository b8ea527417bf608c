// What the loader is told before it maps a file: whether it is a whole shared object for this
// machine. The loader maps a file as it is; a module cut short by an interrupted upgrade ends the
// program with SIGBUS at its first touch, and a named pipe in its place blocks the open forever.
#pragma once

#include <string>

// Empty when path is a regular file holding an ELF shared object of this machine's class, byte
// order and architecture, whose program headers and loadable segments all lie within the file.
// Otherwise why not, in the loader's own manner ("file too short"). Never blocks: the file is
// opened without waiting for a writer, and nothing but a regular file is read.
std::string SharedObjectProblem(const std::string& path);
