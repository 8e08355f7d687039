// The one-page HTML export: results and standings per round, the final
// standings and the two statistics of the pair tournament.
//
// The page is a published format and is written byte for byte as other
// programs have come to expect it, oddities included: BORDERCOLOR on every
// table, the pair results nested as rows inside a cell, the final-standings
// header on one physical line. Only texts that come from data are escaped;
// the program's own texts may hold entities already ("S&auml;tze").
#include "exchange/html_export.h"

#include "model/archiv.h"
#include "model/ascii.h"
#include "model/cp1252.h"
#include "model/datei_ersetzen.h"
#include "model/dateiname.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/rueckfragen.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view DOCTYPE =
    "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN' 'http://www.w3.org/TR/html4/loose.dtd'>";
constexpr std::string_view META = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">";

// Room of the game list of one round: the whole grid.
constexpr int MAX_SPIELLISTE = 10000;

// blank_zu_nbsp's limits: its input holds at most 255 characters, and it
// stops once its output holds more than 250.
constexpr std::size_t NBSP_EINGABE_MAX = 255;
constexpr std::size_t NBSP_AUSGABE_GRENZE = 250;

void maskiert_anhaengen(std::string& out, char c)
{
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c; break;
    }
}

std::string zahl(long long n) { return ascii::zahl_text(n); }

// "%<breite>d" without locale.
std::string rechtsbuendig(long long wert, std::size_t breite)
{
    std::string s = zahl(wert);
    if (s.size() < breite) s.insert(0, breite - s.size(), ' ');
    return s;
}

std::string paar_text(int a, int b, std::size_t breite, char trenner)
{
    return rechtsbuendig(a, breite) + ' ' + trenner + ' ' + rechtsbuendig(b, breite);
}

std::string spaltenueberschrift(Tabellenspalte art)
{
    switch (art) {
    case SPALTE_PLUSPUNKTE: return lade_text(txt::PUNKTE);
    case SPALTE_BUCHHOLZ: return lade_text(txt::BUCHHOLZ);
    case SPALTE_SAETZE: return lade_text(txt::SAETZE_HTML);
    case SPALTE_BAELLE: return lade_text(txt::BAELLE);
    case SPALTE_PUNKTE: return lade_text(txt::PUNKTE);
    case SPALTE_BALLDIFFERENZ: return lade_text(txt::DIFFERENZ);
    default: return {};
    }
}

std::string spaltenwert(Tabellenspalte art, const tab_team& z)
{
    switch (art) {
    case SPALTE_PLUSPUNKTE: return z.Punkte_plus > 0 ? rechtsbuendig(z.Punkte_plus, 4) : "0";
    case SPALTE_BUCHHOLZ: return rechtsbuendig(z.Buchholz, 4);
    case SPALTE_SAETZE: return paar_text(z.Saetze_plus, z.Saetze_minus, 2, '-');
    case SPALTE_BAELLE: return paar_text(z.Tore_plus, z.Tore_minus, 3, '-');
    case SPALTE_PUNKTE: return paar_text(z.Punkte_plus, z.Punkte_minus, 2, ':');
    case SPALTE_BALLDIFFERENZ: {
        const long long d = static_cast<long long>(z.Tore_plus) - z.Tore_minus;
        return (d >= 0 ? "+" : "-") + rechtsbuendig(d >= 0 ? d : -d, 3);
    }
    default: return {};
    }
}

// " BGCOLOR = ..." of an encounter count, by its row and column.
std::string farbattribut(int anzahl, int zeile, int spalte)
{
    const char* farbe = nullptr;
    switch (anzahl) {
    case 0: farbe = (zeile % 5 == 4 || spalte % 5 == 4) ? "LIGHTGREY" : nullptr; break;
    case 1: farbe = "CYAN"; break;
    case 2: farbe = "LIGHTGREEN"; break;
    case 3: farbe = "YELLOW"; break;
    case 4: farbe = "ORANGE"; break;
    case 5: farbe = "LIGHTRED"; break;
    default: farbe = anzahl > 5 ? "RED" : nullptr; break;
    }
    return farbe ? std::string(" BGCOLOR = ") + farbe : std::string();
}

class HtmlSeite {
public:
    HtmlSeite(const Turnier& t, const HtmlExportOptionen& o, std::FILE* f)
        : t_(t), o_(o), f_(f), runden_(t.anz_runden()),
          teams_(t.anz_teams()), felder_(t.anz_felder())
    {
    }

    // The whole page; false when a part could not be written.
    bool schreiben();

private:
    void zeile(std::string_view text) { datei_zeile_schreiben(f_, text); }
    void ueberschrift(int ebene, std::string_view text)
    {
        const std::string e = zahl(ebene);
        zeile("<h" + e + ">" + std::string(text) + "</h" + e + ">");
    }
    void tabellenanfang(int border, int spacing, int padding, bool zwei_blanks = false)
    {
        zeile(std::string(zwei_blanks ? "<table  BORDER=" : "<table BORDER=") + zahl(border) +
              " BORDERCOLOR=BLACK CELLSPACING=" + zahl(spacing) + " CELLPADDING=" + zahl(padding) + ">");
    }

    // The standings of the round in a new set; nullptr when it cannot be made.
    std::unique_ptr<Tabellen> tabellen_der_runde(int runde) const;
    // The text of a table row: the team at the row's group place in a
    // standard tournament, else the team's name.
    std::string teamtext(int runde, int gruppe, const tab_team& z) const;
    // Table 0 of the set, row i: the person ranked there; -1 when none.
    int person_in_zeile(const Tabellen& tab, int i) const;

    bool rundenteil(int runde);
    void gruppenblock(int runde, int gruppe, Tabellen& tab);
    bool paarblock(int runde, Tabellen& tab);
    void tabelle(int runde, int gruppe, const Tabelle* tab);
    bool endstandteil();
    void endstandzeile(int rang, std::string_view team);
    void ko_endstandzeilen();
    bool begegnungsstatistik();
    bool feldstatistik();

    const Turnier& t_;
    const HtmlExportOptionen& o_;
    std::FILE* f_;
    const int runden_;
    const int teams_;
    const int felder_;
};

bool HtmlSeite::schreiben()
{
    const std::string titel = html_maskiert(t_.get_titel());
    zeile(DOCTYPE);
    zeile("<html>");
    zeile("<head>");
    zeile("<title>");
    zeile(titel);
    zeile("</title>");
    zeile(META);
    zeile("</head>");
    zeile("<body>");
    ueberschrift(1, titel);

    // Rounds outside the tournament have nothing to show; the options
    // default to "up to the last round" with 999.
    bool ok = true;
    if (o_.letzte_runde >= o_.erste_runde && o_.has_rundendaten()) {
        const int bis = std::min(o_.letzte_runde, runden_ - 1);
        for (int r = std::max(o_.erste_runde, 0); ok && r <= bis; ++r) ok = rundenteil(r);
    }
    if (ok && runden_ > 0 && o_.letzte_runde >= runden_ - 1 && o_.tabellen != 0) ok = endstandteil();
    if (ok && runden_ > 0 && t_.is_kotb() && o_.statistik != 0) {
        ok = begegnungsstatistik();
        if (ok && t_.is_schlechtes_feld_aktiv()) ok = feldstatistik();
    }

    zeile("</body>");
    zeile("</html>");
    return ok;
}

std::unique_ptr<Tabellen> HtmlSeite::tabellen_der_runde(int runde) const
{
    int fehler = KEIN_FEHLER;
    std::unique_ptr<Tabellen> tab = tabellen_neu(fehler);
    if (!tab || fehler != KEIN_FEHLER) return nullptr;
    const Runde* rd = t_.get_runde(runde);
    if (!rd) return nullptr;
    // Tables that ran out of memory while filling are empty: showing them
    // as standings would be wrong.
    if (rd->standardtabellen_berechnen(&t_, tab.get()) != KEIN_FEHLER) return nullptr;
    return tab;
}

std::string HtmlSeite::teamtext(int runde, int gruppe, const tab_team& z) const
{
    if (t_.is_standardturnier()) {
        int g = -1;
        int platz = 0;
        t_.position_zu_gruppe(runde, z.RI, g, platz);
        return t_.get_teamname_gruppenplatz(runde, gruppe, platz);
    }
    if (z.RI >= 0 && z.RI < MAX_TEAMS) return std::string(t_.teams[static_cast<std::size_t>(z.RI)].get_name());
    return {};
}

int HtmlSeite::person_in_zeile(const Tabellen& tab, int i) const
{
    const int p = tab.get_team(0, i);
    return p >= 0 && p < teams_ ? p : -1;
}

bool HtmlSeite::rundenteil(int runde)
{
    ueberschrift(2, get_runden_text(runde + 1));
    std::unique_ptr<Tabellen> tab = tabellen_der_runde(runde);
    if (!tab) return false;
    if (t_.is_standardturnier()) {
        const int gruppen = t_.runden[static_cast<std::size_t>(runde)].anz_gruppen();
        for (int g = 0; g < gruppen; ++g) gruppenblock(runde, g, *tab);
    } else if (t_.is_kotb()) {
        return paarblock(runde, *tab);
    }
    return true;
}

void HtmlSeite::gruppenblock(int runde, int gruppe, Tabellen& tab)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    const int groesse = rd.Gruppen[static_cast<std::size_t>(gruppe)].groesse();
    if (groesse < 2) return;
    ueberschrift(3, html_maskiert(t_.get_gruppenname(runde, gruppe, false)));

    if (o_.ergebnisse != 0) {
        if (groesse >= 3)
            tabellenanfang(2, 0, 1);
        else
            tabellenanfang(0, 0, 2);
        std::vector<int> positionen;
        for (int p = 0; p < groesse; ++p) {
            const int pos = t_.gruppe_zu_position(runde, gruppe, p);
            if (pos >= 0) positionen.push_back(pos);
        }
        auto in_gruppe = [&](int wert) {
            return std::find(positionen.begin(), positionen.end(), wert) != positionen.end();
        };
        std::string a;
        std::string b;
        std::string ergebnis;
        for (int s = 0; s < rd.anz_termine(); ++s)
            for (int f = 0; f < felder_; ++f) {
                const RuEint& zelle = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
                if (!in_gruppe(zelle.RTI[0]) && !in_gruppe(zelle.RTI[1])) continue;
                zelle.get_spieltexte_ohne_abstand(t_, runde, a, b, ergebnis);
                zeile("  <tr>");
                zeile("    <td ALIGN=LEFT><tt>" + html_maskiert_nbsp(a) + "</tt></td>");
                zeile("    <td ALIGN=CENTER>-</td>");
                zeile("    <td ALIGN=LEFT><tt>" + html_maskiert_nbsp(b) + "&nbsp;&nbsp;</tt></td>");
                zeile("    <td ALIGN=RIGHT><tt>" + html_maskiert_nbsp(ergebnis) + "</tt></td>");
                zeile("  </tr>");
            }
        zeile("</table>");
        zeile("<p>");
    }

    if (groesse > 2 && o_.tabellen != 0) tabelle(runde, gruppe, tab.get_tabelle(gruppe));
}

bool HtmlSeite::paarblock(int runde, Tabellen& tab)
{
    if (o_.ergebnisse != 0) {
        std::unique_ptr<RuEint[]> liste;
        if (ohne_speicherfehler([&] { liste = std::make_unique<RuEint[]>(MAX_SPIELLISTE); }) != KEIN_FEHLER)
            return false;
        int anzahl = 0;
        t_.runden[static_cast<std::size_t>(runde)].get_spielliste(&t_, runde, liste.get(), MAX_SPIELLISTE, &anzahl);
        // Only the entries the list filled: the round's own game count may
        // be larger than what its grid holds.
        anzahl = std::clamp(anzahl, 0, MAX_SPIELLISTE);
        // A cell holds five set scores, whatever a file says.
        const int saetze = std::clamp(t_.AnzSaeKOTB, 0, ANZ_SAETZE);

        tabellenanfang(2, 2, 1, true);
        zeile("  <tr>");
        zeile("   <td>");
        std::string a;
        std::string b;
        std::string s;
        for (int j = 0; j < anzahl; ++j)
            for (int k = 0; k < saetze; ++k) {
                get_kotb_satz_texte_einzeilig(t_, liste[static_cast<std::size_t>(j)], k, a, b, s);
                const std::string x = j % 2 != 0 ? "BGCOLOR=GHOSTWHITE" : "";
                zeile("    <tr>");
                zeile("     <td ALIGN=LEFT " + x + "><tt>" + html_maskiert_nbsp(a) + "</tt></td>");
                zeile("     <td ALIGN=CENTER " + x + "><tt>-</tt></td>");
                zeile("     <td ALIGN=LEFT " + x + "><tt>" + html_maskiert_nbsp(b) + "&nbsp;&nbsp;&nbsp;</tt></td>");
                zeile("     <td ALIGN=RIGHT " + x + "><tt>" + html_maskiert_nbsp(s) + "</tt></td>");
                zeile("    </tr>");
            }
        zeile("   </td>");
        zeile("  </tr>");
        zeile("</table>");
        zeile("<p>");
    }
    tabelle(runde, 0, tab.get_tabelle(0));
    return true;
}

void HtmlSeite::tabelle(int runde, int gruppe, const Tabelle* tab)
{
    if (!tab || tab->anz_teams() < 3 || o_.tabellen == 0) return;
    Tabellenspalten arten{};
    int anzahl = 0;
    t_.get_tabellenspalten(runde, arten, anzahl);
    anzahl = std::clamp(anzahl, 0, MAX_TABELLENSPALTEN);

    tabellenanfang(2, 1, 2);
    zeile("  <tr>");
    zeile("    <th ALIGN=CENTER>" + lade_text(txt::TABELLE_PLATZ) + "</th>");
    zeile("    <th ALIGN=CENTER>" + lade_text(txt::TABELLE_TEAM) + "</th>");
    for (int k = 0; k < anzahl; ++k) zeile("    <th ALIGN=CENTER>" + spaltenueberschrift(arten[k]) + "</th>");
    zeile("  </tr>");
    for (int i = 0; i < tab->anz_teams(); ++i) {
        const tab_team& z = *tab->zeile(i);
        zeile("  <tr>");
        zeile("    <td ALIGN=RIGHT><tt>" + rechtsbuendig(i + 1, 3) + ".</tt></td>");
        zeile("    <td ALIGN=LEFT><tt>" + html_maskiert_nbsp(teamtext(runde, gruppe, z)) + "</tt></td>");
        for (int k = 0; k < anzahl; ++k)
            zeile("    <td ALIGN=RIGHT><tt>" + html_maskiert_nbsp(spaltenwert(arten[k], z)) + "</tt></td>");
        zeile("  </tr>");
    }
    zeile("</table>");
}

bool HtmlSeite::endstandteil()
{
    ueberschrift(2, lade_text(txt::ENDSTAND_UEBERSCHRIFT));
    const int runde = runden_ - 1;
    // A double-out round has no groups to rank: its final placing comes
    // from the bracket, as on the printed final standings.
    const bool ko = t_.is_double_out();
    std::unique_ptr<Tabellen> tab;
    if (!ko) {
        tab = tabellen_der_runde(runde);
        if (!tab) return false;
    }

    tabellenanfang(3, 2, 2, true);
    datei_text_schreiben(f_, "  <tr>");
    zeile("    <th ALIGN=CENTER>" + lade_text(txt::PLATZ) + "</th>");
    zeile("    <th ALIGN=CENTER>" + lade_text(txt::WORT_TEAM) + "</th>");
    zeile("  </tr>");
    if (ko) {
        ko_endstandzeilen();
    } else {
        // Table 0 holds every team of a pair tournament or a Swiss system,
        // however the round's groups stand.
        const bool alle_in_einer = t_.is_kotb() || t_.is_schweizer_system();
        const int gruppen = alle_in_einer ? 1 : t_.runden[static_cast<std::size_t>(runde)].anz_gruppen();
        int rang = 0;
        for (int g = 0; g < gruppen; ++g) {
            const Tabelle* tb = tab->get_tabelle(g);
            if (!tb) continue;
            for (int i = 0; i < tb->anz_teams(); ++i) endstandzeile(++rang, teamtext(runde, g, *tb->zeile(i)));
        }
    }
    zeile("</table>");
    return true;
}

void HtmlSeite::endstandzeile(int rang, std::string_view team)
{
    zeile("    <tr>");
    zeile("       <td ALIGN=RIGHT>" + html_maskiert_nbsp(rechtsbuendig(rang, 3) + ".") + "</td>");
    zeile("       <td ALIGN=LEFT>" + html_maskiert(team) + "</td>");
    zeile("    </tr>");
}

void HtmlSeite::ko_endstandzeilen()
{
    std::array<int, MAX_TEAMS> plaetze{};
    std::array<int, MAX_TEAMS> reihenfolge{};
    t_.ko_endstand(plaetze, reihenfolge);
    // Shared places (two teams 5th) show the same number; teams not placed
    // yet and the byes that pad the bracket are not listed.
    for (int i = 0; i < teams_; ++i) {
        const int platz = plaetze[static_cast<std::size_t>(i)];
        const int team = reihenfolge[static_cast<std::size_t>(i)];
        if (platz < 0 || team < 0 || team >= MAX_TEAMS) continue;
        const Team& tm = t_.teams[static_cast<std::size_t>(team)];
        if (tm.Freilos != 0) continue;
        endstandzeile(platz + 1, tm.get_name());
    }
}

bool HtmlSeite::begegnungsstatistik()
{
    std::unique_ptr<Tabellen> tab = tabellen_der_runde(runden_ - 1);
    std::unique_ptr<Begegnungsmatrix> begegnungen;
    if (!tab || ohne_speicherfehler([&] { begegnungen = std::make_unique<Begegnungsmatrix>(); }) != KEIN_FEHLER)
        return false;
    std::vector<int> person(static_cast<std::size_t>(teams_));
    for (int i = 0; i < teams_; ++i) person[static_cast<std::size_t>(i)] = person_in_zeile(*tab, i);

    ueberschrift(3, lade_text(txt::STATISTIK_BEGEGNUNGEN));
    tabellenanfang(2, 1, 2);
    // Finished games only: a schedule planned ahead is no encounter yet.
    t_.begegnungen_zaehlen(*begegnungen, -1);

    zeile("  <tr>");
    zeile("    <th ALIGN=CENTER>" + lade_text(txt::PLATZ) + "</th>");
    zeile("    <th ALIGN=LEFT>" + lade_text(txt::WORT_TEAM) + "</th>");
    for (int j = 1; j <= teams_; ++j) zeile("    <th ALIGN=CENTER>" + html_maskiert_nbsp(rechtsbuendig(j, 2)) + "</th>");
    zeile("  </tr>");

    long long zellen = 0;
    long long summe = 0;
    for (int i = 0; i < teams_; ++i) {
        const int pi = person[static_cast<std::size_t>(i)];
        if (pi < 0) continue;
        zeile("    <tr>");
        zeile("       <td>" + zahl(i + 1) + ".</td>");
        zeile("       <td>" + html_maskiert_nbsp(t_.teams[static_cast<std::size_t>(pi)].get_name()) + "</td>");
        for (int j = 0; j < teams_; ++j) {
            const int pj = person[static_cast<std::size_t>(j)];
            if (j == i) {
                zeile("       <td BGCOLOR = BROWN>X</td>");
            } else if (pj < 0) {
                zeile("       <td>&nbsp;</td>");
            } else {
                const int c = (*begegnungen)[static_cast<std::size_t>(pi)][static_cast<std::size_t>(pj)];
                if (c > 0) {
                    ++zellen;
                    summe += c;
                }
                zeile("       <td" + farbattribut(c, i, j) + ">" + (c > 0 ? zahl(c) : "&nbsp;") + "</td>");
            }
        }
        zeile("    </tr>");
    }
    zeile("</table>");
    zeile(" ");

    const double durchschnitt = teams_ > 0 ? static_cast<double>(zellen) / teams_ : 0.0;
    const double verteilung = summe > 0 ? static_cast<double>(zellen) / static_cast<double>(summe) * 100.0 : 0.0;
    zeile("<p>" + lade_text(txt::DURCHSCHNITT_GEGNER) + ": " + ascii::kommazahl_text(durchschnitt, 1) + " <br><p>");
    zeile("<p>" + lade_text(txt::VERTEILUNG) + ": " + ascii::kommazahl_text(verteilung, 3) + "% (" +
          lade_text(txt::VERTEILUNG_ERKLAERUNG) + ")<br><p>");
    return true;
}

bool HtmlSeite::feldstatistik()
{
    std::unique_ptr<Tabellen> tab = tabellen_der_runde(runden_ - 1);
    std::unique_ptr<Feldmatrix> felder;
    if (!tab || ohne_speicherfehler([&] { felder = std::make_unique<Feldmatrix>(); }) != KEIN_FEHLER) return false;

    ueberschrift(3, lade_text(txt::STATISTIK_FELDER));
    tabellenanfang(2, 1, 2);
    t_.felder_zaehlen(*felder, -1);

    zeile("  <tr>");
    zeile("    <th ALIGN=CENTER>" + lade_text(txt::PLATZ) + "</th>");
    zeile("    <th ALIGN=LEFT>" + lade_text(txt::WORT_TEAM) + "</th>");
    for (int c = 0; c < felder_; ++c) {
        const long long nummer = static_cast<long long>(t_.Feldoffset) + c + 1;
        zeile(std::string("    <th ALIGN=CENTER>") + (nummer < 10 && felder_ > 9 ? "&nbsp;" : "") + zahl(nummer) +
              "</th>");
    }
    zeile("  </tr>");

    for (int i = 0; i < teams_; ++i) {
        const int p = person_in_zeile(*tab, i);
        zeile("    <tr>");
        zeile("       <td>" + zahl(i + 1) + "</td>");
        const std::string name = p >= 0 ? std::string(t_.teams[static_cast<std::size_t>(p)].get_name()) : "";
        zeile("       <td>" + html_maskiert_nbsp(name) + "</td>");
        if (p >= 0)
            for (int c = 0; c < felder_; ++c) {
                const int n = (*felder)[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
                zeile("       <td>" + (n > 0 ? zahl(n) : std::string("&nbsp;")) + "</td>");
            }
        zeile("    </tr>");
    }
    zeile("</table>");
    return true;
}

std::filesystem::path im_ordner(const std::string& ordner, std::string_view dateiname)
{
    const std::filesystem::path name(cp1252::zu_utf8(dateiname));
    return ordner.empty() ? name : std::filesystem::path(ordner) / name;
}

} // namespace

std::string html_maskiert(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) maskiert_anhaengen(out, c);
    return out;
}

std::string html_maskiert_nbsp(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), NBSP_EINGABE_MAX));
    std::string out;
    for (char c : text) {
        if (c == ' ')
            out += "&nbsp;";
        else
            maskiert_anhaengen(out, c);
        if (out.size() > NBSP_AUSGABE_GRENZE) break;
    }
    return out;
}

std::string html_dateiname(const Turnier& t, const HtmlExportOptionen& o)
{
    std::string name = dateiname_bestandteil(text_von(t.Turniername), HTML_NAME_ZEICHEN);
    const long long erste = o.erste_runde;
    const long long letzte = std::min<long long>(o.letzte_runde, static_cast<long long>(t.AnzRunden) - 1);
    if (o.has_rundendaten() && (erste != 0 || letzte + 1 != t.AnzRunden)) {
        if (erste == letzte)
            name += "_" + zahl(erste + 1);
        else
            name += "_" + zahl(erste + 1) + "_" + zahl(letzte + 1);
    }
    if (o.statistik != 0 && !o.has_rundendaten()) name += "_stat";
    return name + ".htm";
}

int Turnier::html_exportieren(const std::string& ordner, std::string& dateiname,
                              const HtmlExportOptionen& optionen) const
{
    Beschaeftigt warten;
    // The page goes into a file beside an older one of its name, which it
    // replaces only once it is complete: a full disk or a part that could
    // not be written leaves the older page as it was, never a cut one.
    std::optional<Dateiersatz> datei(std::in_place, im_ordner(ordner, dateiname));
    if (!datei->datei()) {
        datei.emplace(im_ordner(ordner, HTML_ERSATZNAME));
        if (!datei->datei()) return 0;
        dateiname = HTML_ERSATZNAME;
    }

    HtmlSeite seite(*this, optionen, datei->datei());
    const bool ok = seite.schreiben();
    return ok && datei->abschliessen() == 0 ? 1 : 0;
}
