#include "qtbasis/dlg_werte.h"

#include "model/ascii.h"
#include "model/rueckfragen.h"
#include "model/texte.h"

#include <utility>

int dlg_text_zu_int(std::string_view text)
{
    return ascii::zahl_lesen(text.substr(0, DLG_ZAHL_ZEICHEN));
}

std::string dlg_int_text(int wert)
{
    if (wert < 0) return {};
    return ascii::zahl_text(wert);
}

int dlg_texte_zu_zeit(std::string_view stunden, std::string_view minuten)
{
    if (stunden.empty() || minuten.empty()) return -1;
    const int h = dlg_text_zu_int(stunden);
    const int m = dlg_text_zu_int(minuten);
    if (h < 0 || h > 23 || m < 0 || m > 59) return -1;
    return h * 60 + m;
}

void dlg_zeit_texte(int minuten_des_tages, std::string& stunden, std::string& minuten)
{
    stunden.clear();
    minuten.clear();
    if (minuten_des_tages < 0) return;
    const auto zweistellig = [](int v) {
        std::string s = ascii::zahl_text(v);
        return v < 10 ? "0" + s : s;
    };
    stunden = zweistellig((minuten_des_tages / 60) % 24);
    minuten = zweistellig(minuten_des_tages % 60);
}

std::string dlg_double_text(double wert, int nachkommastellen)
{
    const int stellen = (nachkommastellen >= 0 && nachkommastellen <= 6) ? nachkommastellen : 7;
    return ascii::kommazahl_text(wert, stellen);
}

double dlg_text_zu_double(std::string_view text)
{
    return ascii::kommazahl_lesen(text.substr(0, DLG_ZAHL_ZEICHEN));
}

namespace {

// Each marke in turn replaced by the next value's text, searching on after it.
template <class T, class ZuText>
std::string einsetzen(std::string text, std::string_view marke, std::initializer_list<T> werte, ZuText zu_text)
{
    std::size_t ab = 0;
    for (const T& w : werte) {
        const std::size_t pos = text.find(marke, ab);
        if (pos == std::string::npos) break;
        const std::string wert = zu_text(w);
        text.replace(pos, marke.size(), wert);
        ab = pos + wert.size();
    }
    return text;
}

} // namespace

std::string zahlen_einsetzen(std::string text, std::initializer_list<int> zahlen)
{
    return einsetzen(std::move(text), "%d", zahlen, [](int z) { return ascii::zahl_text(z); });
}

std::string texte_einsetzen(std::string text, std::initializer_list<std::string> texte)
{
    return einsetzen(std::move(text), "%s", texte, [](const std::string& s) { return s; });
}

void zahlen_melden(int id, std::initializer_list<int> zahlen)
{
    Nachricht n;
    n.id = id;
    std::size_t i = 0;
    for (int z : zahlen)
        if (i < n.parameter.size()) n.parameter[i++] = ascii::zahl_text(z);
    n.text = zahlen_einsetzen(lade_text(id), zahlen);
    rueckfragen().meldung(n);
}
