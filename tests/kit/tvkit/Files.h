// The program's folder and whole files read into a string: for the tests that look for a
// sibling program, library or picture, or read what a program wrote.
#pragma once

#include <string>

namespace tvkit {

// The folder of the running test program, with its trailing separator.
std::string ProgramFolder();

// The whole file, or an empty string when it cannot be read.
std::string ReadTextFile(const std::string& path);

}  // namespace tvkit
