// Every printout of a few tournaments on every page layout the print
// settings offer (upright and across; time plans on a whole, a half or a
// quarter page, or sized automatically; small and large schedules), drawn
// with the toolkit's own text metrics: every text a page draws either fits
// its box or is shortened with "..." keeping every number it carries (a
// court's, a game's, a round's, a time), its ink is never cut, and it never
// lies over another text. The pages whose texts all were whole before texts
// were kept whole everywhere are pinned to how they were drawn then.
#include "app/qt_surface.h"
#include "model/druckauftrag.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "printing/druck_turniere.h"
#include "printing/druckplanung.h"
#include "printing/druckseite.h"
#include "printing/fonttabelle.h"
#include "printing/printinfo.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "ko/ko_hilfen.h"

#include "druckfaelle.h"
#include "messflaeche.h"
#include "papierbild.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

using namespace druck_turniere;

namespace {

// Every printout of every round chosen, with receipts to print.
void alles_waehlen(Turnier& t)
{
    Druckparameter& dp = t.druckparameter;
    for (auto& r : dp.runden) r.Flags = 0xff;
    dp.Flags = 0xff;
    text_kopieren(dp.Startgeld, "30");
    text_kopieren(dp.Kaution, "20");
    dp.set_kaution(1);
    text_kopieren(dp.Turnierort, "Seeufer");
    dp.set_quittungsdatum_tmj(5, 3, 2024);
}

std::unique_ptr<Turnier> zwei_hallen()
{
    auto t = leeres_turnier(MODUS_STANDARD, 20, 5, "Hallenturnier am Baggersee");
    t->set_zwei_hallen(1);
    t->set_felder_halle1(3);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    alles_waehlen(*t);
    return t;
}

// Every round planned in advance.
std::unique_ptr<Turnier> paare_vorab()
{
    auto t = leeres_turnier(MODUS_KOTB, 16, 4);
    t->AnzRunden = 4;
    t->set_schweizer_ab_runde_aktiv(0);
    t->turniersystem.standard_setzen(*t, t->AnzTeams);
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_GT(t->get_kotb_anz_vorab_geplante_runden(), 0);
    alles_waehlen(*t);
    return t;
}

std::unique_ptr<Turnier> doppel_ko()
{
    auto t = double_out_16();
    alles_waehlen(*t);
    return t;
}

struct Turnierfall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
};

// A court word too long for any column beside the names.
std::unique_ptr<Turnier> langes_feldwort()
{
    auto t = druckfall_lesen("player-plan-quarter.qel");
    text_kopieren(t->Feldname, "Beachvolleyballfeld am Nordstrand");
    return t;
}

// A pair tournament whose court word and referees' names leave the sheet's
// header little room.
std::unique_ptr<Turnier> paarboegen_langes_feldwort()
{
    auto t = druckfall_lesen("pair-sheet-long-court.qel");
    alles_waehlen(*t);
    return t;
}

// Two halls of three courts named with 20 characters, in the small font.
std::unique_ptr<Turnier> zwei_hallen_lange_felder()
{
    auto t = leeres_turnier(MODUS_STANDARD, 24, 6, "Hallenturnier am Baggersee");
    text_kopieren(t->Feldname, "Sandfeld Nordseite");
    t->set_zwei_hallen(1);
    t->set_felder_halle1(3);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    alles_waehlen(*t);
    t->druckparameter.DP_Small_Font = 1;
    return t;
}

// Five teams in a bracket of 16, played to the end.
std::unique_ptr<Turnier> doppel_ko_5()
{
    auto t = leeres_turnier(MODUS_DOUBLE_OUT, 5, 2);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    EXPECT_GT(bracket_spielen(*t, [](int, int) { return 0; }), 0);
    alles_waehlen(*t);
    return t;
}

const Turnierfall TURNIERE[] = {
    {"schedule-quarter", [] { return druckfall_lesen("schedule-quarter.qel"); }},
    {"player-plan-quarter", [] { return druckfall_lesen("player-plan-quarter.qel"); }},
    {"langes Feldwort", langes_feldwort},
    {"zwei Hallen", zwei_hallen},
    {"Paare vorab", paare_vorab},
    {"Double-out", doppel_ko},
    {"pair-sheet-long-court", paarboegen_langes_feldwort},
    {"zwei Hallen, lange Feldnamen", zwei_hallen_lange_felder},
    {"Double-out 5 Teams", doppel_ko_5},
};

// -1: as the tournament holds it.
struct Layout {
    bool quer;
    int zeitplan;  // the time-plan size's text id
    int spielplan_gross;
};

std::string name(const Layout& l)
{
    std::string n = l.quer ? "quer" : "hoch";
    n += l.zeitplan == txt::ZEITPLAN_1_SEITE         ? " Zeitplan 1"
         : l.zeitplan == txt::ZEITPLAN_HALBE_SEITE   ? " Zeitplan 1/2"
         : l.zeitplan == txt::ZEITPLAN_VIERTEL_SEITE ? " Zeitplan 1/4"
         : l.zeitplan == txt::ZEITPLAN_AUTOMATISCH   ? " Zeitplan auto"
                                                     : " Zeitplan wie gespeichert";
    return n + " Spielplan " + (l.spielplan_gross < 0 ? "wie gespeichert" : std::to_string(l.spielplan_gross));
}

std::vector<Layout> alle_layouts()
{
    std::vector<Layout> l;
    for (bool quer : {false, true})
        for (int z : {-1, txt::ZEITPLAN_1_SEITE, txt::ZEITPLAN_HALBE_SEITE, txt::ZEITPLAN_VIERTEL_SEITE,
                      txt::ZEITPLAN_AUTOMATISCH})
            for (int g : {-1, 0, 50, 100}) l.push_back({quer, z, g});
    return l;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Where the numbers stand that tell one text of a page from the next, as
// their first byte and length: a court's after the court word, a round's, a
// game's, the parts of a time or a score, the number that ends each name of
// a list, such as a player's opponents, and the amounts before the currency
// of a receipt, which says how much.
std::vector<std::pair<std::size_t, std::size_t>> kennzahlen(const std::string& s, const Turnier& t, int art)
{
    std::vector<std::pair<std::size_t, std::size_t>> k;
    // The run of digits that ends before e.
    const auto davor = [&](std::size_t e) {
        std::size_t a = e;
        while (a > 0 && ziffer(s[a - 1])) --a;
        if (a < e) k.emplace_back(a, e - a);
    };
    // The run of digits that starts at a.
    const auto ab = [&](std::size_t a) {
        std::size_t e = a;
        while (e < s.size() && ziffer(s[e])) ++e;
        if (a < e) k.emplace_back(a, e - a);
    };
    if (art == PI_QUITTUNG_STARTGELD || art == PI_QUITTUNG_KAUTIONRUECKGABE) {
        const std::string waehrung = " " + t.get_quittung_waehrung();
        for (std::size_t p = s.find(waehrung); p != std::string::npos; p = s.find(waehrung, p + 1)) davor(p);
    }
    if (s.find(", ") != std::string::npos)
        for (std::size_t a = 0; a < s.size();) {
            const std::size_t e = std::min(s.find(", ", a), s.size());
            davor(e);
            a = e + 2;
        }
    const auto nach = [&](const std::string& wort) {
        for (std::size_t p = s.find(wort); p != std::string::npos; p = s.find(wort, p + 1)) ab(p + wort.size());
    };
    const std::string feldwort(text_von(t.Feldname));
    if (!feldwort.empty()) nach(feldwort + " ");
    nach("Runde ");
    nach("Rd ");
    nach("Spiel ");
    nach("#");
    for (std::size_t i = 1; i + 2 < s.size(); ++i)
        if (s[i] == ':' && ziffer(s[i - 1]) && ziffer(s[i + 1]) && ziffer(s[i + 2])) {
            davor(i);
            k.emplace_back(i + 1, 2);
        }
    return k;
}

// What a text shortened to its first and last bytes with "..." between them
// lost that it must keep: a number that tells it apart, which is not whole
// in either part kept, or a number cut into a shorter one, which reads as
// another.
std::string verlorene_zahl(const std::string& original, const std::string& text, const Turnier& t, int art)
{
    const std::size_t p = text.find("...");
    if (p == std::string::npos) return {};
    const std::size_t ende = text.size() - p - 3;
    for (const auto& [a, n] : kennzahlen(original, t, art))
        if (a + n > p && a < original.size() - ende) return original.substr(a, n);
    if (p > 0 && ziffer(text[p - 1]) && ziffer(original[p])) return text.substr(0, p);
    if (ende > 0 && ziffer(text[p + 3]) && ziffer(original[original.size() - ende - 1])) return text.substr(p + 3);
    return {};
}

bool leer(const Rect& r) { return r.r <= r.l || r.b <= r.t; }

bool ueberlappen(const Rect& a, const Rect& b)
{
    return std::max(a.l, b.l) < std::min(a.r, b.r) && std::max(a.t, b.t) < std::min(a.b, b.b);
}

// How far the ink reaches past the box on its farthest side, across or down.
int ueberstand_quer(const Rect& tinte, const Rect& box) { return std::max({box.l - tinte.l, tinte.r - box.r, 0}); }
int ueberstand_hoch(const Rect& tinte, const Rect& box) { return std::max({box.t - tinte.t, tinte.b - box.b, 0}); }
int ueberstand(const Rect& tinte, const Rect& box)
{
    return std::max(ueberstand_quer(tinte, box), ueberstand_hoch(tinte, box));
}

// The ink of a text that reaches the paper: cut to its box where the
// surface cuts the line, and always to the clip.
Rect sichtbar(const Messflaeche::Text& a)
{
    const Rect r = Messflaeche::schnitt(a.tinte, a.clip);
    return a.geschnitten ? Messflaeche::schnitt(r, a.box) : r;
}

std::string zitat(const std::string& s) { return "\"" + s + "\""; }

// What is found wrong on one page, one line each: a text with no room, one
// whose ink is cut at its box, at the paper's edge or at a clip by more than
// the few units the text rule leaves a text too wide, one shortened so that
// a number it carries is lost, and two texts whose ink meets.
std::vector<std::string> seite_pruefen(const Turnier& t, const std::vector<Messflaeche::Text>& texte,
                                       const std::vector<int>& arten)
{
    // The text rule draws a text up to 5 units too wide as it is.
    constexpr int TOLERANZ = 5;
    std::vector<std::string> fehler;
    std::vector<std::pair<Rect, std::size_t>> tinten;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Messflaeche::Text& a = texte[i];
        if (a.text.empty()) continue;
        if (a.box.breite() <= 0 || a.box.hoehe() <= 0) {
            fehler.push_back(zitat(a.text) + " in a box " + std::to_string(a.box.breite()) + " x " +
                             std::to_string(a.box.hoehe()));
            continue;
        }
        if (leer(a.tinte)) continue;
        const int art = arten[i];
        if (a.geschnitten && ueberstand(a.tinte, a.box) > TOLERANZ)
            fehler.push_back("cut: " + zitat(a.text) + " " + std::to_string(a.mass.cx) + " wide in " +
                             std::to_string(a.box.breite()) + " x " + std::to_string(a.box.hoehe()) +
                             ", its ink " + std::to_string(ueberstand_quer(a.tinte, a.box)) + " across and " +
                             std::to_string(ueberstand_hoch(a.tinte, a.box)) + " down past the box");
        else if (!a.kachel && ueberstand(a.tinte, a.clip) > TOLERANZ)
            fehler.push_back("cut at the paper's edge: " + zitat(a.text));
        if (a.original != a.text) {
            const std::string z = verlorene_zahl(a.original, a.text, t, art);
            if (!z.empty())
                fehler.push_back("shortened without its number " + z + ": " + zitat(a.original) + " as " +
                                 zitat(a.text));
        }
        const Rect s = sichtbar(a);
        if (!leer(s)) tinten.emplace_back(s, i);
    }
    std::sort(tinten.begin(), tinten.end(), [](const auto& x, const auto& y) { return x.first.l < y.first.l; });
    for (std::size_t i = 0; i < tinten.size(); ++i)
        for (std::size_t j = i + 1; j < tinten.size() && tinten[j].first.l < tinten[i].first.r; ++j)
            if (ueberlappen(tinten[i].first, tinten[j].first))
                fehler.push_back("over each other: " + zitat(texte[tinten[i].second].text) + " and " +
                                 zitat(texte[tinten[j].second].text));
    return fehler;
}

// The fingerprints of the sweep's pages as the painters drew them before
// texts were kept whole (see the data file's head): for each tournament and
// layout, the pages on which a text was cut, clipped or overprinted then,
// which may look different now, and one fingerprint of all the others
// together, by "tournament|layout".
struct Abdruck {
    std::string wert;
    std::vector<int> frei;
};

// The line of the fonts the fingerprints were taken with: "Schriften|fingerprint".
const std::string SCHRIFTEN = "Schriften";

const std::string ABDRUCK_DATEI = std::string(QUARNEL_TESTDATEN) + "/druck/seitenabdruecke.txt";

std::map<std::string, Abdruck> abdruecke_lesen()
{
    std::map<std::string, Abdruck> a;
    std::ifstream in(ABDRUCK_DATEI);
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        if (zeile.rfind(SCHRIFTEN + "|", 0) == 0) {
            a[SCHRIFTEN].wert = zeile.substr(SCHRIFTEN.size() + 1);
            continue;
        }
        // tournament|layout|fingerprint|free pages, separated by blanks
        const std::size_t p3 = zeile.rfind('|');
        const std::size_t p2 = p3 == std::string::npos ? p3 : zeile.rfind('|', p3 - 1);
        if (p2 == std::string::npos) continue;
        Abdruck x;
        x.wert = zeile.substr(p2 + 1, p3 - p2 - 1);
        std::istringstream seiten(zeile.substr(p3 + 1));
        for (int n; seiten >> n;) x.frei.push_back(n);
        a[zeile.substr(0, p2)] = x;
    }
    return a;
}

std::string hex(std::uint64_t w)
{
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(w));
    return b;
}

// What the fingerprints hang on besides the painters: the fonts found for
// the program's families, their widths, and the toolkit's version. Once the
// surface has named its fonts.
std::string schriften_abdruck()
{
    std::uint64_t h = 14695981039346656037ull;
    const auto mischen = [&h](const QByteArray& b) {
        for (const char c : b) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    };
    mischen(qVersion());
    for (const char* familie : {"Arial", "Courier New", "Times New Roman"}) {
        for (const bool fett : {false, true}) {
            QFont f(QString::fromLatin1(familie));
            f.setPixelSize(100);
            f.setBold(fett);
            mischen(QFontInfo(f).family().toUtf8());
            const QFontMetrics m(f);
            mischen(QByteArray::number(m.horizontalAdvance(QStringLiteral("Sandfeld Nordseite 1 ÄÖÜß 0123456789 Wy..."))));
            mischen(QByteArray::number(m.height()));
        }
    }
    return hex(h);
}

class DruckPasst : public ::testing::TestWithParam<int> {};

// Every text of every page is whole, or shortened with its numbers kept;
// none is cut or lies over another; and a page whose texts were all whole
// before is drawn exactly as before.
TEST_P(DruckPasst, JederTextGanzOderGekuerztUndFrei)
{
    const Turnierfall& fall = TURNIERE[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    // Set to a file, the fingerprints of this run are appended to it
    // instead of compared.
    const char* neu = std::getenv("QUARNEL_SEITENABDRUECKE");
    std::ofstream ausgabe;
    if (neu) ausgabe.open(neu, std::ios::app);
    const std::map<std::string, Abdruck> vorher = neu ? std::map<std::string, Abdruck>{} : abdruecke_lesen();
    int seiten = 0;
    int verglichen = 0;
    std::vector<std::string> fehler;
    std::vector<std::string> veraendert;
    const Druckparameter gespeichert = t->druckparameter;
    for (const Layout& layout : alle_layouts()) {
        t->druckparameter.DP_GrZeitplan = layout.zeitplan < 0 ? gespeichert.DP_GrZeitplan : layout.zeitplan;
        t->druckparameter.DP_Spielplan_Gross =
            layout.spielplan_gross < 0 ? gespeichert.DP_Spielplan_Gross : layout.spielplan_gross;
        auto liste = std::make_unique<printinfo_liste>();
        druckseiten_planen(*t, *liste, layout.quer ? 1 : 0, Druckauftrag{});
        QImage bild = layout.quer ? papierbild(877, 620, 75) : papierbild(620, 877, 75);
        RueckfragenRecorder meldungen;
        QtSurface echt(bild, QtSurface::Art::Papier);
        ASSERT_TRUE(echt.aktiv());
        Messflaeche dc(echt);
        Fonttabelle fonts;
        fontinfos_erzeugen(fonts, dc, meldungen);
        fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
        Zeichenkontext k(dc, fonts, t.get(), nullptr, meldungen);
        const Rect a = dc.area();
        k.set_druck_rect(a);
        k.set_querformat(a.breite() > a.hoehe());
        ASSERT_EQ(k.is_querformat(), layout.quer);
        k.fontinfos_ausmessen();
        const std::string schluessel = std::string(fall.name) + "|" + name(layout);
        const auto bekannt = vorher.find(schluessel);
        if (!neu && bekannt == vorher.end()) veraendert.push_back(name(layout) + " has no fingerprint");
        std::vector<int> frei;
        std::uint64_t gesamt = 14695981039346656037ull;
        for (int s = 0; s < liste->get_anz_seiten(); ++s) {
            dc.leeren();
            // As the page loop draws the page, item by item, noting which
            // kind drew each text.
            std::vector<int> art_der_texte;
            std::string arten;
            for (int i = 0; i < liste->anz; ++i) {
                druck_printinfo(k, *t, *liste, i, t->druckparameter, a, s, seitenmaler());
                const printinfo& item = liste->items[static_cast<std::size_t>(i)];
                art_der_texte.resize(dc.texte.size(), item.dp);
                if (item.seite == s) arten += " " + std::to_string(item.dp);
            }
            ++seiten;
            const std::string seite = name(layout) + ", page " + std::to_string(s + 1);
            const std::vector<std::string> hier = seite_pruefen(*t, dc.texte, art_der_texte);
            for (const std::string& f : hier) fehler.push_back(seite + " (kinds" + arten + "): " + f);
            const bool war_frei = neu ? !hier.empty()
                                      : bekannt != vorher.end() &&
                                            std::find(bekannt->second.frei.begin(), bekannt->second.frei.end(),
                                                      s + 1) != bekannt->second.frei.end();
            if (war_frei) {
                frei.push_back(s + 1);
                continue;
            }
            for (const std::uint64_t w : {static_cast<std::uint64_t>(s + 1), dc.abdruck()}) {
                gesamt ^= w;
                gesamt *= 1099511628211ull;
            }
            ++verglichen;
        }
        if (neu) {
            ausgabe << schluessel << "|" << hex(gesamt) << "|";
            for (std::size_t i = 0; i < frei.size(); ++i) ausgabe << (i ? " " : "") << frei[i];
            ausgabe << "\n";
        } else if (bekannt != vorher.end() && bekannt->second.wert != hex(gesamt)) {
            veraendert.push_back(name(layout));
        }
        EXPECT_TRUE(meldungen.aufrufe().empty());
    }
    EXPECT_GT(seiten, 0);
    if (!neu) {
        EXPECT_GT(verglichen, 0) << "no page of " << fall.name << " is pinned";
    }
    const auto auflisten = [](const std::vector<std::string>& v) {
        std::string l;
        for (std::size_t i = 0; i < v.size() && i < 40; ++i) l += v[i] + "\n";
        return l;
    };
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << auflisten(fehler);
    // Other fonts shape every text otherwise: the pages cannot be held to
    // fingerprints taken with these.
    const auto schriften = vorher.find(SCHRIFTEN);
    if (neu) {
        ausgabe << SCHRIFTEN << "|" << schriften_abdruck() << "\n";
    } else if (schriften != vorher.end() && schriften->second.wert != schriften_abdruck()) {
        GTEST_SKIP() << "the fonts or the toolkit differ from those the pages were pinned with ("
                     << schriften->second.wert << ", here " << schriften_abdruck() << "): pages not compared";
    }
    EXPECT_TRUE(veraendert.empty()) << veraendert.size()
                                    << " layouts with a page drawn otherwise than before although every text of "
                                       "it was whole then:\n"
                                    << auflisten(veraendert);
}

INSTANTIATE_TEST_SUITE_P(Turniere, DruckPasst, ::testing::Range(0, static_cast<int>(std::size(TURNIERE))));

} // namespace
