// A team's or referee's name in a box, as every painter prints one: whole
// where a size the printout uses holds it, else shortened so that it names
// its own team only.
#include "printing/kurzformen.h"
#include "printing/zeichenkontext.h"

#include "model/ascii.h"
#include "model/turnier.h"

#include <algorithm>
#include <set>

namespace {

// A size as the cache tells it apart.
void font_schluessel(std::string& s, const Font* f)
{
    if (!f) {
        s += "-|";
        return;
    }
    s += f->spec.face_name();
    s += '/' + std::to_string(f->spec.tenths) + '/' + std::to_string(f->spec.weight) +
         (f->spec.fixedPitch ? "f" : "p") + (f->deviceDefault ? "d|" : "|");
}

void linien_schluessel(std::string& s, const Linien& l)
{
    s += std::to_string(l.l) + ',' + std::to_string(l.t) + ',' + std::to_string(l.r) + ',' + std::to_string(l.b) + '|';
}

// The text rule's line of a text (the words around a name and the name,
// ganz) with the blank between a number and the "..." put back where the
// rule left it out: a reader takes a number that touches a "..." for one
// that may go on under it ("f\xFCr Voll...1 Herren" for "... 11 Herren"
// too), and the blank says where it ends ("f\xFCr Voll... 1 Herren").
std::string mit_blank_bei_zahl(const std::string& zeile, const std::string& ganz)
{
    const std::size_t p = zeile.find("...");
    if (p == std::string::npos) return zeile;
    std::size_t vorn = p;
    std::size_t hinten = zeile.size() - p - 3;
    if (vorn + hinten >= ganz.size() || ganz.compare(0, vorn, zeile, 0, vorn) != 0 ||
        ganz.compare(ganz.size() - hinten, hinten, zeile, p + 3, hinten) != 0)
        return zeile;
    if (vorn > 0 && ascii::ist_ziffer(ganz[vorn - 1]) && ganz[vorn] == ' ') ++vorn;
    if (hinten > 0 && ascii::ist_ziffer(zeile[p + 3]) && ganz[ganz.size() - hinten - 1] == ' ') ++hinten;
    if (vorn == p && hinten == zeile.size() - p - 3) return zeile;
    // Left out would be blanks only.
    if (vorn + hinten >= ganz.size() || ganz.find_first_not_of(' ', vorn) >= ganz.size() - hinten) return ganz;
    return ganz.substr(0, vorn) + "..." + ganz.substr(ganz.size() - hinten);
}

// Where the words of a text begin: after the marks before them, such as
// the "(" of "(Unterschrift ".
std::size_t zeichen_ab(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] != ' ' && !ascii::ist_buchstabe(text[i]) && !ascii::ist_ziffer(text[i]) &&
           static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

const std::vector<std::string>& Zeichenkontext::teamnamen()
{
    if (!teamnamen_) {
        std::set<std::string> namen;
        if (turnier_)
            for (int i = 0; i < turnier_->AnzTeams && i < MAX_TEAMS; ++i) {
                const Team& team = turnier_->teams[static_cast<std::size_t>(i)];
                if (team.Freilos == 0 && !team.get_name().empty()) namen.insert(std::string(team.get_name()));
            }
        teamnamen_.emplace(namen.begin(), namen.end());
    }
    return *teamnamen_;
}

const Font* Zeichenkontext::gewaehlte_schrift()
{
    // The surface tells the font selected only by selecting another.
    const Font f = dc_.selectFont(geraetefont());
    dc_.selectFont(f);
    return gemerkte_schrift(f);
}

const Font* Zeichenkontext::gemerkte_schrift(const Font& f)
{
    const auto it = std::find(zwischengroessen_.begin(), zwischengroessen_.end(), f);
    if (it != zwischengroessen_.end()) return &*it;
    zwischengroessen_.push_back(f);
    return &zwischengroessen_.back();
}

bool Zeichenkontext::liest_sich_eindeutig(const std::string& kurz, const std::string& name,
                                          const std::vector<std::string>* andere)
{
    if (kurz.find("...") == std::string::npos) return true;
    const std::vector<std::string>& namen = andere ? *andere : teamnamen();
    return std::none_of(namen.begin(), namen.end(),
                        [&](const std::string& n) { return n != name && steht_fuer(kurz, n); });
}

Zeichenkontext::Namenszeile Zeichenkontext::name_einpassen(const std::string& name, const Namensfeld& feld)
{
    std::vector<const Font*> gegeben;
    for (const Font* f : feld.groessen) gegeben.push_back(f ? f : gewaehlte_schrift());
    if (gegeben.empty()) gegeben.push_back(gewaehlte_schrift());

    // The same name in a box of the same shape is placed alike wherever the
    // box lies: a name of many rows is measured and searched once.
    std::string schluessel;
    if (!feld.andere) {
        schluessel.reserve(160);
        schluessel += name;
        schluessel += '\0';
        schluessel += feld.davor;
        schluessel += '\0';
        schluessel += feld.danach;
        schluessel += '\0';
        schluessel += std::to_string(feld.box.breite()) + 'x' + std::to_string(feld.box.hoehe()) + '|' +
                      std::to_string(static_cast<int>(feld.align)) + std::to_string(static_cast<int>(feld.richtung)) +
                      (feld.nur_gegebene ? "g|" : "s|") + (feld.leer_links ? "<" : "") + (feld.leer_rechts ? ">" : "");
        if (feld.worte_weichen) schluessel += 'w';
        linien_schluessel(schluessel, feld.linien);
        for (const Font* f : gegeben) font_schluessel(schluessel, f);
        font_schluessel(schluessel, feld.kuerzen_ab);
        if (feld.weit) {
            const Rect& w = *feld.weit;
            schluessel += std::to_string(w.l - feld.box.l) + ',' + std::to_string(w.t - feld.box.t) + ',' +
                          std::to_string(w.r - feld.box.l) + ',' + std::to_string(w.b - feld.box.t) + '|';
            linien_schluessel(schluessel, feld.weit_linien);
        }
        if (const auto it = namenszeilen_.find(schluessel); it != namenszeilen_.end()) {
            Namenszeile z = it->second;
            // Kept relative to the box.
            z.box = {z.box.l + feld.box.l, z.box.t + feld.box.t, z.box.r + feld.box.l, z.box.b + feld.box.t};
            return z;
        }
    }
    const auto merken = [&](Namenszeile z) {
        if (!schluessel.empty())
            namenszeilen_.emplace(schluessel, Namenszeile{z.text, z.font,
                                                          {z.box.l - feld.box.l, z.box.t - feld.box.t,
                                                           z.box.r - feld.box.l, z.box.b - feld.box.t}});
        return z;
    };

    const std::string ganz = feld.davor + name + feld.danach;
    const Rect& box = feld.box;
    // The lines with the blanks beside a "-" in the selected font.
    const auto leer_dazu = [&](const Linien& linien) { return mit_leer(linien, feld.leer_links, feld.leer_rechts); };
    // What the text rule draws as it stands, clear of the lines.
    const auto haelt = [&](const Rect& b, const std::string& text, const Linien& linien) {
        return bleibt_ganz(text, b.breite(), feld.align) &&
               passt(b, text, feld.align, leer_dazu(linien), feld.richtung);
    };

    // The line the text rule draws of a text in the box, in the selected
    // font, shortened until it keeps clear of the lines.
    const auto gezogen = [&](const std::string& text) {
        bool wenige = false;
        return regel_text(eingepasst(feld.box, text, feld.align, leer_dazu(feld.linien)), feld.box.breite(), wenige,
                          feld.align);
    };

    // Whole in the largest size that holds it.
    const Font* groesster = gegeben.front();
    std::vector<const Font*> liste;
    if (feld.nur_gegebene || gegeben.size() == 1) {
        liste = gegeben;
    } else {
        // The whole points between them are made only where the first does
        // not hold the name: most names fit it.
        FontWahl wahl(dc_, groesster);
        if (haelt(box, ganz, feld.linien)) return merken({ganz, groesster, box});
        for (std::size_t i = 0; i + 1 < gegeben.size(); ++i) {
            const std::vector<const Font*> zwischen = stufen({gegeben[i], gegeben[i + 1]});
            for (const Font* f : zwischen)
                if (liste.empty() || !(*liste.back() == *f)) liste.push_back(f);
        }
    }
    for (const Font* f : liste) {
        FontWahl wahl(dc_, f);
        if (haelt(box, ganz, feld.linien)) return merken({ganz, f, box});
    }

    // A shortening that names this team only: the text rule's where it
    // does, else the search's, in the largest size whose line the box holds
    // down; a shortening with a stub only where none without is found.
    // The names to read it apart from (the name itself among them passed
    // over), and what the searches learn of the name against them, kept for
    // the job where they are the tournament's teams: a name printed in many
    // places is learnt once.
    const std::vector<std::string>& andere = feld.andere ? *feld.andere : teamnamen();
    std::unique_ptr<Suchbudget> eigenes;
    Suchbudget* suchbudget = nullptr;
    if (feld.andere) {
        eigenes = std::make_unique<Suchbudget>();
        suchbudget = eigenes.get();
    } else {
        std::unique_ptr<Suchbudget>& gemerkt = suchbudgets_[name];
        if (!gemerkt) gemerkt = std::make_unique<Suchbudget>();
        suchbudget = gemerkt.get();
    }
    // A line names its team only where it stands for the whole line and
    // for no other team's in its place, the words around the name as they
    // are: "(Unterschr...am 1 \xC4\xD6\xDC\xDF)" names Team 1 and no Team 11.
    const auto liest_apart = [&](const std::string& zeile) {
        const std::size_t erste = zeile.find("...");
        if (erste == std::string::npos) return zeile == ganz;
        if (!kurzform_von(zeile, ganz)) return false;
        // What the line keeps of the name's start after the words before
        // it, and of its end before the words after it: another team's
        // line it may stand for begins and ends so, which most names, read
        // without their words, already do not.
        const std::string_view z(zeile);
        const std::string_view ende = z.substr(z.rfind("...") + 3);
        const std::string_view vorn = erste > feld.davor.size() && z.starts_with(feld.davor)
                                          ? z.substr(feld.davor.size(), erste - feld.davor.size())
                                          : std::string_view();
        const std::string_view hinten = ende.size() > feld.danach.size() && ende.ends_with(feld.danach)
                                            ? ende.substr(0, ende.size() - feld.danach.size())
                                            : std::string_view();
        std::string anders;
        for (const std::string& n : andere) {
            if (n == name) continue;
            if ((n.size() >= vorn.size() && !n.starts_with(vorn)) ||
                (n.size() >= hinten.size() && !n.ends_with(hinten)))
                continue;
            anders.assign(feld.davor).append(n).append(feld.danach);
            if (steht_fuer(zeile, anders)) return false;
        }
        return true;
    };
    // Of the search's shortenings, one with a single "..." and no stub is
    // taken in the largest size that holds one; else the best of the others,
    // fewer stubs and fewer "..." first, then the larger size: "Team 6..."
    // in a smaller size reads better than "...6..." in a larger one.
    Suchbudget& budget = *suchbudget;
    budget.neu_zaehlen();
    std::optional<Namenszeile> bester;
    int bester_rang = 0;
    std::vector<const Font*> kuerzen_in = liste;
    if (feld.kuerzen_ab) {
        const auto ab = std::find_if(kuerzen_in.begin(), kuerzen_in.end(),
                                     [&](const Font* f) { return *f == *feld.kuerzen_ab; });
        if (ab != kuerzen_in.end()) kuerzen_in.erase(kuerzen_in.begin(), ab);
    }
    for (const Font* f : kuerzen_in) {
        FontWahl wahl(dc_, f);
        // The line must fit the box down, whatever is left out across.
        if (feld.richtung != Richtung::Quer && !passt(box, ganz, feld.align, feld.linien, Richtung::Hoch))
            continue;
        // The text rule's line, the blank it left out between a number and
        // the "..." put back where the box holds it.
        const std::string regel = gezogen(ganz);
        if (const std::string mit_blank = mit_blank_bei_zahl(regel, ganz);
            mit_blank != regel && liest_apart(mit_blank) && haelt(box, mit_blank, feld.linien))
            return merken({mit_blank, f, box});
        if (liest_apart(regel) && haelt(box, regel, feld.linien)) return merken({regel, f, box});
        if (budget.erschoepft()) continue;
        // Widths are kept for the job by the font, whichever entry holds it.
        std::unordered_map<std::string, int>& masse = budget.masse(gemerkte_schrift(*f));
        // The search estimates a part's width from the widths of the name's
        // starts: measured in one go.
        if (masse.empty()) {
            const std::vector<int> anfaenge = dc_.anfangsbreiten(name);
            for (std::size_t n = 1; n < anfaenge.size(); ++n) masse.try_emplace(name.substr(0, n), anfaenge[n]);
        }
        const auto breite_von = [&](std::string_view s) {
            const auto [it, neu] = masse.try_emplace(std::string(s), 0);
            if (neu) it->second = dc_.textExtent(s).cx;
            return it->second;
        };
        // A line and its rank: fewer stubs, then fewer "...".
        using Gefunden = std::optional<std::pair<Namenszeile, int>>;
        const auto gefunden_als = [&](std::string zeile, bool stummel) -> Gefunden {
            int auslassungen = 0;
            for (std::size_t p = zeile.find("..."); p != std::string::npos; p = zeile.find("...", p + 3))
                ++auslassungen;
            return std::pair{Namenszeile{std::move(zeile), f, box}, (stummel ? 4 : 0) + auslassungen - 1};
        };
        // The search's shortening of the name between vorn, the words before
        // it, and those after it. Where the words before it give way (vorn
        // holds only their marks), the line's first "..." stands for them:
        // the shortening's own first one, or one before a shortening that
        // keeps the name's start.
        enum class Weichen { Nicht, InsErste, Davor };
        const auto suchen = [&](const std::string& vorn, Weichen weichen) -> Gefunden {
            const std::string vor_der_form = weichen == Weichen::Davor ? vorn + "..." : vorn;
            const Linien linien = leer_dazu(feld.linien);
            const int rest = box.breite() - linien.l - linien.r -
                             (vor_der_form.empty() && feld.danach.empty()
                                  ? 0
                                  : dc_.textExtent(vor_der_form).cx + dc_.textExtent(feld.danach).cx);
            Unterscheidung kurz = unterscheidende_kurzform(
                name, andere, rest + 5, breite_von,
                [&](std::string_view s) {
                    const std::string zeile = vor_der_form + std::string(s) + feld.danach;
                    return haelt(box, zeile, feld.linien) && (weichen == Weichen::Nicht || liest_apart(zeile));
                },
                budget,
                weichen == Weichen::Nicht      ? Formen::Alle
                : weichen == Weichen::InsErste ? Formen::OhneAnfang
                                               : Formen::MitAnfang);
            if (kurz.text.empty()) return std::nullopt;
            return gefunden_als(vor_der_form + kurz.text + feld.danach, kurz.stummel);
        };
        Gefunden gefunden = suchen(feld.davor, Weichen::Nicht);
        // The words before the name give way where no line that keeps them
        // names its team only so well: before the whole name, before the
        // end of its shortening, or before a shortening that keeps its start
        // ("(...TSV...Herren 2)").
        if (feld.worte_weichen && (!gefunden || gefunden->second > 0)) {
            const std::string vorn = feld.davor.substr(0, zeichen_ab(feld.davor));
            const auto besser = [&](Gefunden w) {
                if (w && (!gefunden || w->second < gefunden->second)) gefunden = std::move(w);
            };
            if (vorn.size() < feld.davor.size()) {
                const std::string ganz_geweicht = vorn + "..." + name + feld.danach;
                if (haelt(box, ganz_geweicht, feld.linien) && liest_apart(ganz_geweicht))
                    besser(gefunden_als(ganz_geweicht, false));
                for (const Weichen weichen : {Weichen::InsErste, Weichen::Davor})
                    if (!gefunden || gefunden->second > 0) besser(suchen(vorn, weichen));
            }
        }
        if (!gefunden) continue;
        if (gefunden->second == 0) return merken(gefunden->first);
        if (!bester || gefunden->second < bester_rang) {
            bester = gefunden->first;
            bester_rang = gefunden->second;
        }
    }
    if (bester) return merken(*bester);

    // None reads apart: the whole name in the smallest size, in all the
    // room it may take.
    if (feld.weit) {
        FontWahl wahl(dc_, liste.back());
        if (haelt(*feld.weit, ganz, feld.weit_linien)) return merken({ganz, liste.back(), *feld.weit});
    }
    // Else as the text rule shortens it in the box's own size, or the size
    // a shortening takes first, clear of the lines.
    const Font* kuerzen = kuerzen_in.empty() ? groesster : kuerzen_in.front();
    FontWahl wahl(dc_, kuerzen);
    return merken({gezogen(ganz), kuerzen, box});
}

void Zeichenkontext::name_zeichnen(const std::string& name, const Namensfeld& feld)
{
    const Namenszeile z = name_einpassen(name, feld);
    FontWahl wahl(dc_, z.font);
    draw_text_rect(z.box, z.text.c_str(), feld.align);
}
