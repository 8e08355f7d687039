#pragma once

#include <string>
#include <string_view>

struct HtmlExportOptionen;

// The decisions of the HTML export dialog, without widgets.

// The texts the two round edits open with: the first round + 1, and the
// smaller of the last round and the tournament's last round, + 1.
struct HtmlexRundentexte {
    std::string erste, letzte;
};
HtmlexRundentexte htmlex_rundentexte(const HtmlExportOptionen& o, int anz_runden);

// OK on the texts of the two round edits (read as the edits are read): 1 <=
// a <= b <= anz_runden stores a - 1 and b - 1 as the range; otherwise 41726
// and the options keep their range. With no rounds nothing passes.
int htmlex_ok_regeln(std::string_view erste, std::string_view letzte, int anz_runden, HtmlExportOptionen& o);
