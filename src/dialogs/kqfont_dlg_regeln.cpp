#include "dialogs/kqfont_dlg_regeln.h"

#include "model/ascii.h"
#include "model/fehler.h"
#include "model/font_parameter.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_werte.h"

#include <algorithm>
#include <climits>

int CKqFontDlg_ok_regeln(const KqFontFelder& felder, FontParameter& fp)
{
    int* const groessen[] = {&fp.SizeMini, &fp.SizeSmall, &fp.Size0, &fp.Size1, &fp.Size2, &fp.SizeUeb};
    for (std::size_t i = 0; i < felder.groessen.size(); ++i) *groessen[i] = dlg_text_zu_int(felder.groessen[i]);
    fp.CountDownLevel1 = dlg_text_zu_int(felder.stufe1);
    fp.CountDownLevel2 = dlg_text_zu_int(felder.stufe2);

    for (const int* g : groessen)
        if (*g < 5 || *g > 36) return txt::SCHRIFTGROESSE_BEREICH;
    for (std::size_t i = 1; i < std::size(groessen); ++i)
        if (*groessen[i] < *groessen[i - 1]) return txt::SCHRIFTGROESSEN_ORDNUNG;

    if (fp.CountDownLevel1 <= 10) fp.CountDownLevel1 = 11;
    if (fp.CountDownLevel2 <= 10) fp.CountDownLevel2 = 12;
    // Level 2 typed beyond any int reads as the largest one; level 1 must
    // still find room above it.
    fp.CountDownLevel2 = std::min(fp.CountDownLevel2, INT_MAX - 1);
    if (fp.CountDownLevel1 <= fp.CountDownLevel2) fp.CountDownLevel1 = fp.CountDownLevel2 + 1;
    return KEIN_FEHLER;
}

namespace {
std::string klein(std::string_view s)
{
    std::string k(s);
    for (char& c : k) c = ascii::klein(c);
    return k;
}
} // namespace

std::vector<std::string> schriftliste(const std::vector<Schriftfamilie>& familien, bool nur_fest,
                                      std::string_view gespeichert)
{
    std::vector<std::string> liste;
    const auto hat = [&liste](std::string_view name) { return std::find(liste.begin(), liste.end(), name) != liste.end(); };
    for (const Schriftfamilie& f : familien)
        if ((!nur_fest || f.fest) && !f.name.empty() && !hat(f.name)) liste.push_back(f.name);

    const std::string gespeichert_klein = klein(gespeichert);
    const bool gelistet = std::any_of(liste.begin(), liste.end(),
                                      [&](const std::string& n) { return klein(n) == gespeichert_klein; });
    if (!gespeichert.empty() && !gelistet) {
        for (const Schriftersatz& e : SCHRIFTERSATZ) {
            if (klein(e.face) != gespeichert_klein) continue;
            const bool ersatz_da = std::any_of(familien.begin(), familien.end(), [&](const Schriftfamilie& f) {
                return f.name == e.ersatz && (!nur_fest || f.fest);
            });
            if (ersatz_da) liste.emplace_back(gespeichert);
        }
    }
    std::stable_sort(liste.begin(), liste.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = klein(a), kb = klein(b);
        return ka != kb ? ka < kb : a < b;
    });
    return liste;
}
