#pragma once

#include "exchange/html_export_optionen.h"

#include <cstddef>
#include <string>
#include <string_view>

struct Turnier;

// The one-page HTML export: the file name the export command proposes and the
// text conversions of the page. Turnier::html_exportieren writes the page.

// The name the export falls back on when its own name cannot be created.
inline constexpr std::string_view HTML_ERSATZNAME = "turnier.htm";

// Characters of the tournament name that go into the file name.
inline constexpr std::size_t HTML_NAME_ZEICHEN = 12;

// "<name>.htm" from the first 12 characters of the tournament name as a safe
// file-name component, with "_<first>" or "_<first>_<last>" (1-based) when
// tables or results cover only part of the rounds, or "_stat" when only the
// statistics are written. A last round beyond the tournament counts as its
// last round, as the options dialog shows it. Windows-1252.
std::string html_dateiname(const Turnier& t, const HtmlExportOptionen& optionen);

// A text that comes from data (names, the title) with '&', '<', '>' and '"'
// written as entities, so that a name can never become markup.
std::string html_maskiert(std::string_view text);

// html_maskiert with every blank written as "&nbsp;". At most the first 255
// characters are converted, and the walk stops after the character that takes
// the output past 250 characters; an entity is never cut.
std::string html_maskiert_nbsp(std::string_view text);
