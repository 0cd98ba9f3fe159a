// The program's folder, whole files read into a string and a short wave file written: for
// the tests that look for a sibling program, library or picture, read what a program wrote,
// or give a player something to play.
#pragma once

#include <string>

namespace tvkit {

// The folder of the running test program, with its trailing separator.
std::string ProgramFolder();

// The whole file, or an empty string when it cannot be read.
std::string ReadTextFile(const std::string& path);

// One second of 8-bit mono silence at 8 kHz as a wave file; false when it cannot be written.
bool WriteSilentWave(const std::string& path);

}  // namespace tvkit
