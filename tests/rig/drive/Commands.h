// The commands of `drive`, one a line, in design coordinates. docs/testing.md lists them.
#pragma once

#include <string>

class Rig;

// Throws when the line cannot be read or the command fails. Blank lines and "#" comments do
// nothing.
void runCommand(Rig& rig, const std::string& line);
