#include "app/befehle.h"
#include "app/dokument.h"
#include "app_test_hilfen.h"
#include "model/turnier.h"

#include <set>
#include <string>

namespace {

// A command's state as the rows below write it: "aus" disabled, "an"
// enabled, "an+" enabled and checked.
std::string zustand_text(const Befehlsstatus& st)
{
    if (!st.aktiv) return st.markiert ? "aus+" : "aus";
    return st.markiert ? "an+" : "an";
}

} // namespace

// Each command's state as the chain of tables gives it, with no tournament
// open, with one open, and once its result entry has begun.
TEST_F(AppTest, JederBefehlHatSeinenZustandAusDenBefehlstabellen)
{
    struct Zeile {
        int id;
        const char* ohne;
        const char* offen;
        const char* ausgewertet;
    };
    const Zeile zeilen[] = {
        {cmd::DATEI_NEU, "an", "an", "an"},
        {cmd::DATEI_OEFFNEN, "an", "an", "an"},
        {cmd::DATEI_SCHLIESSEN, "aus", "an", "an"},
        {cmd::DATEI_SPEICHERN, "aus", "an", "an"},
        {cmd::DATEI_SPEICHERN_UNTER, "aus", "an", "an"},
        // Opening the file put it on the list of recent files.
        {cmd::LETZTE_DATEI_1, "aus", "an", "an"},
        {cmd::LETZTE_DATEI_1 + 1, "aus", "aus", "aus"},
        {cmd::BEENDEN, "an", "an", "an"},
        {cmd::SYMBOLLEISTE, "an+", "an+", "an+"},
        {cmd::STATUSLEISTE, "an+", "an+", "an+"},
        {cmd::NEUES_FENSTER, "aus", "an", "an"},
        {cmd::UEBERLAPPEND, "aus", "an", "an"},
        {cmd::NEBENEINANDER, "aus", "an", "an"},
        {cmd::INFO, "an", "an", "an"},
        // Printing: the set-up in both menus, print and preview with a tournament.
        {cmd::DRUCKEREINRICHTUNG, "an", "an", "an"},
        {cmd::DRUCKEN, "aus", "an", "an"},
        {cmd::SEITENANSICHT, "aus", "an", "an"},
        {cmd::AUSDRUCK_LAYOUT, "aus", "an", "an"},
        // The dialogs of the settings, the special menu and the help.
        {cmd::TURNIER_UND_TEAMNAMEN, "aus", "an", "an"},
        {cmd::ZEITPLAN_SPIELDAUER, "aus", "an", "aus"},
        {cmd::TURNIERPARAMETER, "aus", "an", "aus"},
        {cmd::SPIELWERTUNG, "aus", "an", "an"},  // read-only while running
        {cmd::SETZLISTE_TEAMDATEN, "aus", "an", "an"},
        {cmd::SPIELTERMINE_VERSCHIEBEN, "aus", "an", "an"},
        {cmd::TEAMS_LOESCHEN, "aus", "an", "aus"},
        {cmd::HILFE_ALLGEMEIN, "an", "an", "an"},
        {cmd::HILFE_TURNIERPARAMETER, "an", "an", "an"},
        {cmd::HILFE_DRUCKPARAMETER, "an", "an", "an"},
        {cmd::DOK_HILFE_ALLGEMEIN, "aus", "an", "an"},
        {cmd::DOK_HILFE_TURNIERPARAMETER, "aus", "an", "an"},
        {cmd::DOK_HILFE_DRUCKPARAMETER, "aus", "an", "an"},
        // The view modes, the rounds (the fixture has none, and shows round 1)
        // and the commands of the round and the teams.
        {cmd::SPIELPLAN_MEHRSPALTIG, "aus", "an", "an"},
        {cmd::SPIELPLAN_EINSPALTIG, "aus", "an", "an"},
        {cmd::GRUPPENEINTEILUNG, "aus", "an+", "an+"},
        {cmd::TABELLEN, "aus", "an", "an"},
        {cmd::SPIELERGEBNISSE, "aus", "an", "an"},
        {cmd::TURNIERMODUS, "aus", "an", "an"},
        {cmd::RUNDE_1, "aus", "aus+", "aus+"},
        {cmd::ERGEBNISEINGABE_BEGINNEN, "aus", "an", "aus"},
        {cmd::TEAMS_HINZUFUEGEN, "aus", "an", "aus"},
        {cmd::BEAVIS_ENDSTAND, "aus", "aus", "an"},
        // The exports, the program settings and the clock.
        {cmd::HTML_EXPORT, "aus", "an", "an"},
        {cmd::PROGRAMMEINSTELLUNGEN, "an", "an", "an"},
        {cmd::VIEW_PROGRAMMEINSTELLUNGEN, "aus", "an", "an"},
        {cmd::ZEITANZEIGE_OEFFNEN, "aus", "an", "an"},
    };
    // Every other command has no row in any table yet, so it stays disabled.
    std::set<int> mit_zeile;
    for (const Zeile& z : zeilen) mit_zeile.insert(z.id);

    const auto pruefen = [&](const char* Zeile::*spalte, const char* zustand) {
        SCOPED_TRACE(zustand);
        for (const Zeile& z : zeilen)
            EXPECT_EQ(zustand_text(app->befehl_zustand(z.id)), z.*spalte) << "command " << z.id;
        for (const Befehl& b : alle_befehle()) {
            if (mit_zeile.count(b.id)) continue;
            EXPECT_EQ(zustand_text(app->befehl_zustand(b.id)), "aus") << "command " << b.id;
        }
    };

    ASSERT_TRUE(starten());
    pruefen(&Zeile::ohne, "no tournament");

    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    pruefen(&Zeile::offen, "tournament open");

    d->get_turnier()->Wird_ausgewertet = 1;
    pruefen(&Zeile::ausgewertet, "result entry begun");
}
