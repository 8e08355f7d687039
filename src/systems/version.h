#pragma once

#include <string>

// "4.20" for 420, "4" for 400, "4.5" for 405: the hundreds, then the rest
// unless it is 0.
std::string get_versionsnummer_text(int n);
// The program's version as the about box and the HTML export show it: "4.0.4.20".
std::string get_versionstext();
