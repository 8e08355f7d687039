#pragma once

#include "printing/printinfo.h"

#include <string>
#include <vector>

// An item as one line for comparing plans: its kind, page and quarters, then
// every field that differs from a fresh item, in the order of the fields.
// "Gruppeneinteilung S0 0-1 Runde=0 eg=0 lg=6".
inline std::string printinfo_text(const printinfo& pi)
{
    static const char* const arten[] = {"?",
                                        "Spielplan",
                                        "Tabellen",
                                        "Gruppeneinteilung",
                                        "Ergebnisliste",
                                        "Spielberichtsboegen",
                                        "Turniermodus",
                                        "Ergebnismatrix",
                                        "Endstand",
                                        "ZeitplanTeam",
                                        "ZeitplanPaarturnier",
                                        "Gruppenergebnisse",
                                        "Feldnummern",
                                        "QuittungStartgeld",
                                        "QuittungKaution",
                                        "LeereSeite",
                                        "Gesamtzeitplan"};
    struct Feld {
        const char* name;
        int printinfo::*wert;
    };
    static const Feld felder[] = {
        {"Runde", &printinfo::Runde},       {"team", &printinfo::team},
        {"anzahl", &printinfo::anzahl},     {"eg", &printinfo::eg},
        {"lg", &printinfo::lg},             {"frei", &printinfo::frei},
        {"zeile", &printinfo::zeile},       {"spalte", &printinfo::spalte},
        {"seiten_v", &printinfo::seiten_v}, {"seiten_h", &printinfo::seiten_h},
        {"feld_von", &printinfo::feld_von}, {"feld_bis", &printinfo::feld_bis},
        {"esp", &printinfo::esp},           {"lsp", &printinfo::lsp},
        {"pro_seite", &printinfo::pro_seite}, {"teil", &printinfo::teil},
        {"teile", &printinfo::teile},       {"bogenseite", &printinfo::bogenseite},
        {"tabellen_pro_zeile", &printinfo::tabellen_pro_zeile}, {"tabellentitel", &printinfo::tabellentitel},
        {"einzelspiel", &printinfo::einzelspiel},
    };
    std::string s = pi.dp >= 1 && pi.dp <= PI_ANZ_ARTEN ? arten[pi.dp] : "Art" + std::to_string(pi.dp);
    s += " S" + std::to_string(pi.seite) + " " + std::to_string(pi.viertel_von) + "-" + std::to_string(pi.viertel_bis);
    const printinfo frisch;
    for (const Feld& f : felder)
        if (pi.*f.wert != frisch.*f.wert) s += std::string(" ") + f.name + "=" + std::to_string(pi.*f.wert);
    return s;
}

// The first anz items of the list as lines.
inline std::vector<std::string> plan_texte(const printinfo_liste& liste)
{
    std::vector<std::string> l;
    for (int i = 0; i < liste.anz; ++i) l.push_back(printinfo_text(liste.items[static_cast<std::size_t>(i)]));
    return l;
}
