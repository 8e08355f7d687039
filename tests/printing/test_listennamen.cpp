// The names in the rows of the lists: a name shortened to its box still
// names its own team, where the text rule's shortening would stand for
// several ("Turnverein Gelsenkirchen-Buer 1. Herren" and "... 2. Herren"
// alike as "Turnverein Gel...Herren").
#include "model/fehler.h"
#include "model/fixtext.h"
#include "printing/kurzformen.h"
#include "tagesdrucke_hilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 36 teams of four clubs, each with its teams numbered 1 to 9, in nine
// groups of four, one round: names of 36 to 39 bytes that differ only in a
// word inside them and in the number.
std::vector<std::string> vereinsteams(Turnier& t)
{
    text_kopieren(t.Turniername, "Stadtmeisterschaft");
    t.turniersystem.Modus = MODUS_STANDARD;
    t.turniersystem.set_formal("[(4,4,4,4,4,4,4,4,4)]");
    t.AnzTeams = 36;
    t.AnzFelder = 4;
    const char* vereine[] = {"Turnverein Gelsenkirchen-Buer ", "Turnverein Gelsenkirchen-Horst ",
                             "Turnverein Gelsenkirchen-Erle ", "Turnverein Gelsenkirchen-Hassel "};
    std::vector<std::string> namen;
    for (int i = 0; i < 36; ++i) {
        namen.push_back(std::string(vereine[i % 4]) + std::to_string(i / 4 + 1) + ". Herren");
        t.teams[static_cast<std::size_t>(i)].set_name(namen.back());
        t.teams[static_cast<std::size_t>(i)].NrSeed = i + 1;
    }
    EXPECT_EQ(t.runden_aus_modus_erzeugen(), KEIN_FEHLER);
    return namen;
}

// The texts drawn that name a team, each checked to name one only; how
// many of them are shortened.
int gekuerzte_namen(const RecordingSurface& dc, const std::vector<std::string>& namen)
{
    int gekuerzt = 0;
    for (const auto& a : text_aufrufe(dc)) {
        std::vector<std::string> fuer;
        for (const std::string& n : namen)
            if (a.text == n || steht_fuer(a.text, n)) fuer.push_back(n);
        if (fuer.empty()) continue;
        EXPECT_EQ(fuer.size(), 1u) << "\"" << a.text << "\" names \"" << fuer[0] << "\" and \"" << fuer[1] << "\"";
        gekuerzt += a.text.find("...") != std::string::npos;
    }
    return gekuerzt;
}

} // namespace

// The final standings spread over columns narrower than the names, and the
// group assignment's boxes four a row: each shortened name names its team.
TEST(Listennamen, EndstandUndGruppeneinteilungNennenJedesTeam)
{
    struct Fall {
        const char* name;
        Seitenmaler maler;
        int art;
        Rect rect;
    };
    const Fall faelle[] = {
        {"final standings", druck_endstand, PI_ENDSTAND, {0, 0, 4800, 1500}},
        {"group assignment", druck_gruppeneinteilung, PI_GRUPPENEINTEILUNG, {0, 0, 4800, 3300}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichnung z(true);
        z.fonts_anlegen();
        const std::vector<std::string> namen = vereinsteams(*z.turnier);
        printinfo item = tages_item(f.art);
        item.Runde = 0;
        item.eg = 0;
        item.lg = f.art == PI_ENDSTAND ? 35 : 8;
        malen(z, f.maler, item, f.rect);
        EXPECT_GT(gekuerzte_namen(z.dc, namen), 0);
    }
}
