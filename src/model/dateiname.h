#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every file name the program builds from a text the user typed (the
// tournament name) goes through here, so that such a name can never lead a
// file into another folder nor carry bytes a file name cannot hold.
//
// Takes at most max_zeichen Windows-1252 characters of text, then replaces
// '/', '\\', NUL and the control characters (below 0x20, and 0x7F) by '_'.
// The result is Windows-1252; cp1252::zu_utf8 turns it into a file-system name.
std::string dateiname_bestandteil(std::string_view text, std::size_t max_zeichen = std::string_view::npos);
