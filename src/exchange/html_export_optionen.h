#pragma once

#include <type_traits>

// What the HTML export writes. The document makes fresh options for every
// export; nothing is remembered between exports.
struct HtmlExportOptionen {
    int statistik = 0;       // the two statistics tables (pair tournaments only)
    int tabellen = 1;        // standings tables of the groups and the final standings
    int ergebnisse = 1;      // results of the groups
    int erste_runde = 0;     // first round to write, 0-based
    int letzte_runde = 999;  // last round to write, 0-based

    HtmlExportOptionen() { init(); }
    void init();

    // The export writes a part per round: it asks for tables or results.
    bool has_rundendaten() const { return tabellen != 0 || ergebnisse != 0; }

    bool operator==(const HtmlExportOptionen&) const = default;
};

static_assert(std::is_trivially_copyable_v<HtmlExportOptionen>);
static_assert(sizeof(HtmlExportOptionen) == 5 * 4);
