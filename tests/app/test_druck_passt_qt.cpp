// Every printout of a few tournaments on every page layout the print
// settings offer (upright and across; time plans on a whole, a half or a
// quarter page, or sized automatically; small and large schedules), drawn
// with the toolkit's own text metrics: a time, a score, a court, a page
// title or a band either fits its box or is shortened, and never lies over
// another text.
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
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "druckfaelle.h"
#include "messflaeche.h"
#include "papierbild.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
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

const Turnierfall TURNIERE[] = {
    {"schedule-quarter", [] { return druckfall_lesen("schedule-quarter.qel"); }},
    {"player-plan-quarter", [] { return druckfall_lesen("player-plan-quarter.qel"); }},
    {"langes Feldwort", langes_feldwort},
    {"zwei Hallen", zwei_hallen},
    {"Paare vorab", paare_vorab},
    {"Double-out", doppel_ko},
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

// "9:30", "21:00", "25:12  25:15": a digit, a colon and two digits.
bool hat_zeit_oder_stand(const std::string& s)
{
    for (std::size_t i = 1; i + 2 < s.size(); ++i)
        if (s[i] == ':' && ziffer(s[i - 1]) && ziffer(s[i + 1]) && ziffer(s[i + 2])) return true;
    return false;
}

// A part band ends in " 1/2".
bool ist_band(const std::string& s)
{
    const std::size_t strich = s.rfind('/');
    const std::size_t blank = s.rfind(' ');
    if (strich == std::string::npos || blank == std::string::npos || blank > strich) return false;
    const auto ziffern = [&](std::size_t von, std::size_t bis) {
        if (von >= bis) return false;
        for (std::size_t i = von; i < bis; ++i)
            if (!ziffer(s[i])) return false;
        return true;
    };
    return ziffern(blank + 1, strich) && ziffern(strich + 1, s.size());
}

bool ueberlappen(const Rect& a, const Rect& b)
{
    return std::max(a.l, b.l) < std::min(a.r, b.r) && std::max(a.t, b.t) < std::min(a.b, b.b);
}

// What is found wrong on one page, one line each.
std::vector<std::string> seite_pruefen(const Turnier& t, const std::vector<Messflaeche::Text>& texte,
                                       const Font& ueberschrift)
{
    std::vector<std::string> felder{"Zeit"};
    for (int f = 0; f < t.AnzFelder; ++f) felder.push_back(t.get_feldname(f));
    const auto art = [&](const Messflaeche::Text& a) -> const char* {
        if (a.font == ueberschrift) return "title";
        if (a.ausrichtung == Align::Right && ist_band(a.text)) return "band";
        if (hat_zeit_oder_stand(a.text)) return "time";
        for (const std::string& f : felder)
            if (a.text == f) return "court";
        return nullptr;
    };
    std::vector<std::string> fehler;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Messflaeche::Text& a = texte[i];
        // Whatever a text is, a box with no room for it loses it whole.
        if (!a.text.empty() && a.box.breite() <= 0)
            fehler.push_back("\"" + a.text + "\" in a box " + std::to_string(a.box.breite()) + " wide");
        const char* was = art(a);
        if (!was || a.text.empty()) continue;
        // The text rule draws a text up to 5 units too wide as it is.
        if (a.mass.cx > a.box.breite() + 5)
            fehler.push_back(std::string(was) + " \"" + a.text + "\" " + std::to_string(a.mass.cx) + " wide in " +
                             std::to_string(a.box.breite()));
        const Rect tinte = tintenbox(a);
        for (std::size_t j = 0; j < texte.size(); ++j)
            if (j != i && !texte[j].text.empty() && ueberlappen(tinte, tintenbox(texte[j])))
                fehler.push_back(std::string(was) + " \"" + a.text + "\" over \"" + texte[j].text + "\"");
    }
    return fehler;
}

class DruckPasst : public ::testing::TestWithParam<int> {};

TEST_P(DruckPasst, ZeitenFelderTitelUndBaenderInIhrenKaesten)
{
    const Turnierfall& fall = TURNIERE[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    int seiten = 0;
    std::vector<std::string> fehler;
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
        const Font ueberschrift = *fonts.fi(FONTINFO_UEBERSCHRIFT_DRUCKER).font;
        for (int s = 0; s < liste->get_anz_seiten(); ++s) {
            dc.texte.clear();
            druck_seite(k, *liste, a, s);
            ++seiten;
            std::string arten;
            for (int i = 0; i < liste->anz; ++i)
                if (liste->items[static_cast<std::size_t>(i)].seite == s)
                    arten += " " + std::to_string(liste->items[static_cast<std::size_t>(i)].dp);
            for (const std::string& f : seite_pruefen(*t, dc.texte, ueberschrift))
                fehler.push_back(name(layout) + ", page " + std::to_string(s + 1) + " (kinds" + arten + "): " + f);
        }
        EXPECT_TRUE(meldungen.aufrufe().empty());
    }
    EXPECT_GT(seiten, 0);
    std::string liste;
    for (std::size_t i = 0; i < fehler.size() && i < 40; ++i) liste += fehler[i] + "\n";
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << liste;
}

INSTANTIATE_TEST_SUITE_P(Turniere, DruckPasst, ::testing::Range(0, static_cast<int>(std::size(TURNIERE))));

} // namespace
