// Damaged and hostile tournament files, and the round-end backup.

#include "model/fixtext.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "support/kleines_dateisystem.h"
#include "support/pipe_frist.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

Ladeergebnis oeffnen(const std::string& zeilen, Turnier& t)
{
    Dateikopf kopf;
    return turnierdatei_lesen(std::string(8, '\0') + zeilen, t, kopf);
}

std::string zelle(int a, int b)
{
    return ">>RuEint>>\r\n            RTI0 = " + std::to_string(a) + "\r\n            RTI1 = " + std::to_string(b) +
           "\r\n<<RuEint<<\r\n";
}

// Saving what was read and reading it again must give the same bytes: the
// writer never produces what the reader takes differently.
void stabil_beim_speichern(const Turnier& t)
{
    const std::string eins = turnierdatei_schreiben(t, Dateikopf{});
    auto zwei = std::make_unique<Turnier>();
    Dateikopf kopf;
    const Ladeergebnis erg = turnierdatei_lesen(eins, *zwei, kopf);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_EQ(turnierdatei_schreiben(*zwei, kopf), eins);
}

} // namespace

TEST(TurnierdateiGrenzen, GruppenUeberDerKapazitaet)
{
    auto t = std::make_unique<Turnier>();
    std::string s = ">>Turnier>>\r\n>>Feld>>\r\n<<Feld<<\r\n>>Runde>>\r\n      Anzahl Gruppen = 176\r\n";
    for (int i = 0; i < 177; ++i) s += ">>Gruppe>>\r\n      Level = " + std::to_string(i) + "\r\n<<Gruppe<<\r\n";
    s += "<<Runde<<\r\n<<Turnier<<\r\n";
    EXPECT_FALSE(oeffnen(s, *t).unvollstaendig);
    EXPECT_EQ(t->runden[0].Anzahl_Gruppen, 176);
    EXPECT_EQ(t->runden[0].Gruppen[175].Level, 175);
    stabil_beim_speichern(*t);
}

TEST(TurnierdateiGrenzen, ZaehlerAusserhalbDesRastersWerdenBegrenzt)
{
    struct Fall {
        const char* name;
        int felder;
        int termine;
        int gruppengroesse;
    } faelle[] = {{"keine Felder", 0, 2, 3}, {"99 Felder", 99, 2, 3}, {"500 Termine", 2, 500, 99}};
    for (const auto& f : faelle) {
        auto t = std::make_unique<Turnier>();
        std::string s = ">>Turnier>>\r\n      AnzFelder = " + std::to_string(f.felder) + "\r\n";
        s += ">>Runde>>\r\n      Anzahl Gruppen = 1\r\n      Zeitlich unterschiedliche Spiele pro Runde = " +
             std::to_string(f.termine) + "\r\n";
        s += ">>Gruppe>>\r\n      Anzahl Teams in Gruppe = " + std::to_string(f.gruppengroesse) + "\r\n";
        for (int i = 0; i < 40; ++i) s += "      Teamindex" + std::to_string(i) + " = " + std::to_string(i) + "\r\n";
        s += "<<Gruppe<<\r\n";
        for (int i = 0; i < 120; ++i) s += zelle(i, i + 1);
        s += "<<Runde<<\r\n";
        for (int i = 0; i < 60; ++i) s += ">>Feld>>\r\n<<Feld<<\r\n";
        s += "<<Turnier<<\r\n";
        EXPECT_FALSE(oeffnen(s, *t).unvollstaendig) << f.name;
        const Runde& r = t->runden[0];
        EXPECT_LE(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, 200) << f.name;
        EXPECT_LE(r.Gruppen[0].Anzahl_Teams_in_Gruppe, 35) << f.name;
        EXPECT_EQ(t->AnzFelder, 50) << f.name;
        stabil_beim_speichern(*t);
    }
}

TEST(TurnierdateiGrenzen, LangeTexteKommenGanzUndKoennenKeinenSchluesselEinschleusen)
{
    auto t = std::make_unique<Turnier>();
    const std::string lang(300, 'L');
    std::string name(260, 'N');
    name.replace(name.size() - 13, 13, "Akt.Runde = 7");
    std::string formal(1020, '3');
    formal.front() = '[';
    formal.back() = ']';
    std::string s = ">>Turnier>>\r\n      Akt.Runde = 1\r\n";
    s += ">>Team>>\r\n      Name = " + name + "\r\n      NameLang = " + lang + "\r\n<<Team<<\r\n";
    s += ">>Turniersystem>>\r\n      Formal = " + formal + "\r\n<<Turniersystem<<\r\n";
    s += "      Turniername = " + name + "\r\n<<Turnier<<\r\n";
    EXPECT_FALSE(oeffnen(s, *t).unvollstaendig);
    EXPECT_EQ(t->Akt_Runde, 1);
    EXPECT_EQ(t->teams[0].get_name(), name.substr(0, 40));
    EXPECT_EQ(t->teams[0].get_name_lang(), lang.substr(0, 255));
    EXPECT_EQ(text_von(t->Turniername), name.substr(0, 255));
    EXPECT_EQ(text_von(t->turniersystem.Formal), formal);

    // And a long text goes out whole.
    const std::string bytes = turnierdatei_schreiben(*t, Dateikopf{});
    // (unindented: the indented line would reach 1024 characters)
    EXPECT_NE(bytes.find("\r\nFormal = " + formal + "\r\n"), std::string::npos);
    stabil_beim_speichern(*t);
}

TEST(TurnierdateiGrenzen, DruckparameterAmEndeDerEingabeUndDreizehnteRunde)
{
    // The input ends at every depth of the print section: the readers stop.
    for (const char* rest : {">>>Druckparameter>>>\r\n      DP_FormTyp = 1\r\n",
                             ">>>Druckparameter>>>\r\n>>>print_params>>>\r\n",
                             ">>>Druckparameter>>>\r\n>>>print_params>>>\r\n>>>print_params_runde>>>\r\n"
                             "            Flags = 2"}) {
        auto t = std::make_unique<Turnier>();
        const Ladeergebnis erg = oeffnen(std::string(">>Turnier>>\r\n") + rest, *t);
        EXPECT_TRUE(erg.unvollstaendig) << rest;
    }

    // A thirteenth round section of the print choices is skipped whole: its
    // "Flags" are not the global print flags.
    auto t = std::make_unique<Turnier>();
    std::string s = ">>Turnier>>\r\n>>>Druckparameter>>>\r\n>>>print_params>>>\r\n         Flags = 6\r\n";
    for (int i = 0; i < 13; ++i)
        s += ">>>print_params_runde>>>\r\n            Flags = " + std::to_string(100 + i) +
             "\r\n<<<print_params_runde<<<\r\n";
    s += "<<<print_params<<<\r\n<<<Druckparameter<<<\r\n<<Turnier<<\r\n";
    EXPECT_FALSE(oeffnen(s, *t).unvollstaendig);
    EXPECT_EQ(t->druckparameter.Flags, 6);
    EXPECT_EQ(t->druckparameter.runden[11].Flags, 111);
}

TEST(TurnierdateiGrenzen, NichtsVonEinemTurnierNachDemKopf)
{
    // Random bytes, a picture, a text picked by mistake: not a tournament file.
    const std::string faelle[] = {
        std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20),
        "Einkaufsliste\r\nMilch = 2\r\nBrot\r\n",
        "\r\n",
        std::string(100, '\0'),
    };
    for (const std::string& rest : faelle) {
        auto t = std::make_unique<Turnier>();
        t->AnzTeams = 5;
        Dateikopf kopf;
        kopf.bytes.fill(7);
        const Ladeergebnis erg = turnierdatei_lesen(std::string(8, 'K') + rest, *t, kopf);
        EXPECT_EQ(erg.fehler, txt::KEINE_TURNIERDATEI) << rest;
        EXPECT_FALSE(erg.unvollstaendig);
        EXPECT_EQ(t->AnzTeams, 0);
        EXPECT_EQ(kopf.bytes[0], 7);
    }
    EXPECT_EQ(meldungstext(txt::KEINE_TURNIERDATEI, "bild.png"),
              "Die Datei 'bild.png' ist keine Turnierdatei: Sie enth\xE4lt kein Turnier.");

    // Cut short after the first line or after one key: a tournament file
    // that ends early.
    for (const std::string rest : {">>Turnier>>\r\n", "      Turniername = Cup\r\n", ">>Team>>\r\n"}) {
        auto t = std::make_unique<Turnier>();
        const Ladeergebnis erg = oeffnen(rest, *t);
        EXPECT_EQ(erg.fehler, KEIN_FEHLER) << rest;
        EXPECT_TRUE(erg.unvollstaendig) << rest;
    }
}

TEST(TurnierdateiGrenzen, FeldoffsetBleibtImRahmen)
{
    struct Fall {
        const char* wert;
        int feldoffset;
    } faelle[] = {{"0", 0}, {"41", 41}, {"9999", 9999}, {"10000", 9999}, {"2147483647", 9999}, {"-1", 0},
                  {"-2147483648", 0}};
    for (const Fall& f : faelle) {
        auto t = std::make_unique<Turnier>();
        oeffnen(std::string(">>Turnier>>\r\n      Feldoffset = ") + f.wert + "\r\n<<Turnier<<\r\n", *t);
        EXPECT_EQ(t->Feldoffset, f.feldoffset) << f.wert;
    }
}

// Values that the program computes with are brought into the ranges its
// dialogs and rules keep them in; a value within its range reads unchanged.
TEST(TurnierdateiGrenzen, WerteImRahmenIhrerDialoge)
{
    struct Fall {
        const char* key;
        long long wert;
        int erwartet;
        int Turnier::*feld;
        int intpar;
    } faelle[] = {
        {"Akt.Runde", 2147483647, MAX_RUNDEN, &Turnier::Akt_Runde, -1},
        {"Akt.Runde", -2147483648, -1, &Turnier::Akt_Runde, -1},
        {"Akt.Runde", 2, 2, &Turnier::Akt_Runde, -1},
        {"Verl\xE4ngern", 2147483647, 10, &Turnier::Verlaengern, -1},
        {"Verl\xE4ngern", -2147483648, 0, &Turnier::Verlaengern, -1},
        {"Verl\xE4ngern", 7, 7, &Turnier::Verlaengern, -1},
        {"Teams_pro_Team", 2147483647, 3, &Turnier::Teams_pro_Team, -1},
        {"Teams_pro_Team", -2147483648, 1, &Turnier::Teams_pro_Team, -1},
        {"Teams_pro_Team", 1, 1, &Turnier::Teams_pro_Team, -1},
        {"AnzSaeKOTB", 2147483647, 3, &Turnier::AnzSaeKOTB, -1},
        {"AnzSaeKOTB", -2147483648, 1, &Turnier::AnzSaeKOTB, -1},
        {"AnzSaeKOTB", 2, 2, &Turnier::AnzSaeKOTB, -1},
        {"AnzSpielInfos", 2147483647, 2, &Turnier::AnzSpielInfos, -1},  // the two games the file holds
        {"AnzSpielInfos", -2147483648, 0, &Turnier::AnzSpielInfos, -1},
        {"AnzSpielInfos", 40, 40, &Turnier::AnzSpielInfos, -1},
        {"IntPar2", 2147483647, MAX_RUNDEN, nullptr, intpar::KOTB_VORRUNDEN},
        {"IntPar2", -2147483648, 0, nullptr, intpar::KOTB_VORRUNDEN},
        {"IntPar2", 4, 4, nullptr, intpar::KOTB_VORRUNDEN},
        {"IntPar3", 2147483647, MAX_RUNDEN, nullptr, intpar::KOTB_ZWISCHENRUNDEN},
        {"IntPar3", -2147483648, 0, nullptr, intpar::KOTB_ZWISCHENRUNDEN},
        {"IntPar7", 2147483647, MAX_FELDER - 1, nullptr, intpar::ERSTES_SCHLECHTES_FELD},
        {"IntPar7", -2147483648, 0, nullptr, intpar::ERSTES_SCHLECHTES_FELD},
        {"IntPar7", 49, 49, nullptr, intpar::ERSTES_SCHLECHTES_FELD},
        {"IntPar15", 2147483647, MAX_FELDER, nullptr, intpar::FELDER_HALLE1},
        {"IntPar15", -2147483648, 0, nullptr, intpar::FELDER_HALLE1},
        {"IntPar15", 25, 25, nullptr, intpar::FELDER_HALLE1},
        {"IntPar18", 2147483647, MAX_RUNDEN, nullptr, intpar::SCHWEIZER_AB_RUNDE},
        {"IntPar18", -2147483648, 0, nullptr, intpar::SCHWEIZER_AB_RUNDE},
        {"IntPar18", 3, 3, nullptr, intpar::SCHWEIZER_AB_RUNDE},
    };
    auto t = std::make_unique<Turnier>();
    for (const Fall& f : faelle) {
        std::string s = ">>Turnier>>\r\n      " + std::string(f.key) + " = " + std::to_string(f.wert) + "\r\n";
        s += ">>Runde>>\r\n<<Runde<<\r\n>>Runde>>\r\n<<Runde<<\r\n";
        s += ">>Spielinfo>>\r\n<<Spielinfo<<\r\n>>Spielinfo>>\r\n<<Spielinfo<<\r\n<<Turnier<<\r\n";
        oeffnen(s, *t);
        const int gelesen = f.feld ? (*t).*f.feld : t->IntPar[static_cast<std::size_t>(f.intpar)];
        EXPECT_EQ(gelesen, f.erwartet) << f.key << " = " << f.wert;
    }
}

// The layout's size sliders read into their range 0..100; the value the
// file holds within it reads as it was written.
TEST(TurnierdateiGrenzen, GroessenDesLayoutsImRahmenDesSchiebereglers)
{
    struct Fall {
        const char* wert;
        int erwartet;
    } faelle[] = {{"-2147483648", 0}, {"-1", 0}, {"0", 0},         {"37", 37},
                  {"100", 100},       {"101", 100}, {"100000", 100}, {"2147483647", 100}};
    for (const char* key : {"DP_Formulare_Gross", "DP_Spielplan_Gross"})
        for (const Fall& f : faelle) {
            auto t = std::make_unique<Turnier>();
            const std::string s = std::string(">>Turnier>>\r\n>>>Druckparameter>>>\r\n      ") + key + " = " + f.wert +
                                  "\r\n<<<Druckparameter<<<\r\n<<Turnier<<\r\n";
            EXPECT_FALSE(oeffnen(s, *t).unvollstaendig);
            const Layoutparameter& lp = t->druckparameter;
            const int gelesen = std::string_view(key) == "DP_Formulare_Gross" ? lp.DP_Formulare_Gross : lp.DP_Spielplan_Gross;
            EXPECT_EQ(gelesen, f.erwartet) << key << " = " << f.wert;
            stabil_beim_speichern(*t);
        }
}

TEST(TurnierdateiGrenzen, VolleKapazitaetPasstZweimalUnterDieGrenze)
{
    // 176 teams with names of full length, 50 courts, 12 rounds of 200 slots
    // with a game and its sets in every cell.
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, std::string(255, 'T'));
    t->AnzTeams = MAX_TEAMS;
    t->AnzFelder = MAX_FELDER;
    t->AnzRunden = MAX_RUNDEN;
    t->AnzSpielInfos = MAX_SPIELINFOS;
    for (Team& tm : t->teams) {
        tm.set_name(std::string(40, 'N'));
        tm.set_name_lang(std::string(255, 'L'));
    }
    for (Runde& r : t->runden) {
        r.Anzahl_Gruppen = 6;
        for (int g = 0; g < 6; ++g) {
            Gruppe& gr = r.Gruppen[static_cast<std::size_t>(g)];
            gr.Anzahl_Teams_in_Gruppe = 30;
            gr.Teamindex.fill(175);
            gr.R_Index_letzte_Runde.fill(175);
            gr.Plazierung_letzte_Runde.fill(30);
        }
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = MAX_TERMINE;
        for (auto& termin : r.Spiele)
            for (RuEint& z : termin) {
                z.RTI.fill(175);
                z.SatzH.fill(25);
                z.SatzV.fill(23);
                z.R_I_SR = 175;
                z.IndFeld = 49;
                z.IndSptg = 199;
            }
    }
    const std::string bytes = turnierdatei_schreiben(*t, Dateikopf{});
    EXPECT_GT(bytes.size(), TURNIERDATEI_HOECHSTGROESSE / 4);  // about 64 MB
    EXPECT_LE(2 * bytes.size(), TURNIERDATEI_HOECHSTGROESSE);

    // One byte more than the limit is refused before anything is read.
    auto z = std::make_unique<Turnier>();
    z->AnzTeams = 3;
    Dateikopf kopf;
    const Ladeergebnis erg = turnierdatei_lesen(std::string(TURNIERDATEI_HOECHSTGROESSE + 1, ' '), *z, kopf);
    EXPECT_EQ(erg.fehler, txt::DATEI_ZU_GROSS);
    EXPECT_EQ(z->AnzTeams, 3);
    EXPECT_EQ(meldungstext(txt::DATEI_ZU_GROSS, "riesig.qel", "128"),
              "Die Datei 'riesig.qel' wird nicht ge\xF6"
              "ffnet: Sie ist gr\xF6\xDF"
              "er als 128 MB, und so gro\xDF kann eine Turnierdatei nicht werden.");
}

// ------------------------------------------------------------------ round-end backup

TEST(Sicherungskopie, NameUndInhalt)
{
    TempVerzeichnis tmp;
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup");
    t->AnzTeams = 1;
    t->teams[0].set_name("Team A");
    t->AnzFelder = 1;

    std::string name;
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), name), txt::SICHERUNG_ERSTELLT);
    EXPECT_EQ(name, "Cup_rd_1.qel");
    const std::string bytes = datei_lesen(tmp / "Cup_rd_1.qel");
    EXPECT_EQ(bytes, turnierdatei_schreiben(*t, Dateikopf{}).substr(8));  // the section alone
    EXPECT_EQ(meldungstext(txt::SICHERUNG_ERSTELLT, name.c_str()),
              "Vor dem Rundenende wurde eine Sicherheitskopie des Turniers erstellt und als 'Cup_rd_1.qel' abgespeichert.");

    // Opened as a tournament file: the start of its first line becomes the
    // head, the rest of that line is ignored, the tournament is whole.
    auto gelesen = std::make_unique<Turnier>();
    Dateikopf kopf;
    const Ladeergebnis erg = turnierdatei_lesen(bytes, *gelesen, kopf);
    EXPECT_EQ(erg.fehler, KEIN_FEHLER);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_EQ(std::string(kopf.bytes.begin(), kopf.bytes.end()), ">>Turnie");
    EXPECT_TRUE(*gelesen == *t);
    EXPECT_EQ(turnierdatei_schreiben(*gelesen, kopf).substr(0, 8), ">>Turnie");

    // An empty folder is the current directory; the round counts on.
    t->Akt_Runde = 4;
    EXPECT_EQ(t->sicherungskopie_schreiben("", name), txt::SICHERUNG_ERSTELLT);
    EXPECT_TRUE(fs::exists("Cup_rd_5.qel"));
}

TEST(Sicherungskopie, NameIstEinSichererBestandteil)
{
    auto t = std::make_unique<Turnier>();
    struct Fall {
        const char* turniername;
        const char* name;
    } faelle[] = {
        {"../../etc/passwd", ".._.._etc_passwd_rd_1.qel"},
        {"a\\b\tc\x01\x7F" "d", "a_b_c__d_rd_1.qel"},
        {"K\xF6ln \x80", "K\xF6ln \x80_rd_1.qel"},
        {"", "_rd_1.qel"},
    };
    for (const auto& f : faelle) {
        text_kopieren(t->Turniername, f.turniername);
        EXPECT_EQ(sicherungskopie_name(*t), f.name);
    }
    t->Akt_Runde = 2147483647;
    EXPECT_EQ(sicherungskopie_name(*t), "_rd_2147483648.qel");

    // 255 euro signs take three bytes each on disk: the name is shortened.
    t->Akt_Runde = 0;
    text_kopieren(t->Turniername, std::string(255, '\x80'));
    const std::string name = sicherungskopie_name(*t);
    EXPECT_EQ(name, std::string(82, '\x80') + "_rd_1.qel");  // 82 * 3 + 9 = 255 bytes

    // The name on disk is UTF-8 and stays in the folder given.
    TempVerzeichnis tmp;
    text_kopieren(t->Turniername, "Sommer/K\xF6ln");
    std::string geschrieben;
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), geschrieben), txt::SICHERUNG_ERSTELLT);
    EXPECT_TRUE(fs::exists(tmp / "Sommer_K\xC3\xB6ln_rd_1.qel"));
    text_kopieren(t->Turniername, std::string(255, '\x80'));
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), geschrieben), txt::SICHERUNG_ERSTELLT);
}

TEST(Sicherungskopie, FehlerWerdenGemeldet)
{
    TempVerzeichnis tmp;
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup");
    std::string name;
    // A folder that does not exist, and a folder where the file should go.
    EXPECT_EQ(t->sicherungskopie_schreiben((tmp / "fehlt").string(), name), txt::SICHERUNG_NICHT_GEOEFFNET);
    fs::create_directory(tmp / "Cup_rd_1.qel");
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), name), txt::SICHERUNG_NICHT_GEOEFFNET);
    EXPECT_EQ(meldungstext(txt::SICHERUNG_NICHT_GEOEFFNET, name.c_str()),
              "Die Sicherungskopie am Rundenende konnte nicht erzeugt werden, weil die Datei 'Cup_rd_1.qel' nicht "
              "ge\xF6"
              "ffnet werden konnte.");
    // A pipe under the backup's name: refused at once, and it stays a pipe.
    fs::remove(tmp / "Cup_rd_1.qel");
    ASSERT_EQ(::mkfifo((tmp / "Cup_rd_1.qel").c_str(), 0644), 0);
    int ergebnis = 0;
    EXPECT_TRUE(ohne_pipe_zu_blockieren(tmp / "Cup_rd_1.qel", [&] {
        ergebnis = t->sicherungskopie_schreiben(tmp.pfad().string(), name);
    }));
    EXPECT_EQ(ergebnis, txt::SICHERUNG_NICHT_GEOEFFNET);
    EXPECT_TRUE(fs::is_fifo(tmp / "Cup_rd_1.qel"));

    // A device under the name, directly and through a link: refused, and
    // never replaced by a plain file (a twin of /dev/full: a backup that
    // replaced its target by a rename would take only the twin).
    if (!geraet_nachbilden("/dev/full", tmp / "voll")) GTEST_SKIP() << "no device nodes can be made here";
    EXPECT_EQ(sicherungskopie_in_datei(*t, tmp / "voll"), txt::SICHERUNG_NICHT_GEOEFFNET);
    fs::remove(tmp / "Cup_rd_1.qel");
    fs::create_symlink(tmp / "voll", tmp / "Cup_rd_1.qel");
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), name), txt::SICHERUNG_NICHT_GEOEFFNET);
    EXPECT_TRUE(fs::is_character_file(tmp / "voll"));
    EXPECT_TRUE(fs::is_symlink(tmp / "Cup_rd_1.qel"));
}

TEST(Sicherungskopie, VollePlatteLaesstDieAeltereKopieGanz)
{
    KleinesDateisystem platte(128);
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup");
    std::string name;
    ASSERT_EQ(t->sicherungskopie_schreiben(platte.pfad().string(), name), txt::SICHERUNG_ERSTELLT);
    const std::string aeltere = datei_lesen(platte / name);
    ASSERT_FALSE(aeltere.empty());

    // The new backup is larger than the room the older one takes.
    platte.voll_machen();
    t->AnzTeams = 40;
    EXPECT_EQ(t->sicherungskopie_schreiben(platte.pfad().string(), name), txt::SICHERUNG_NICHT_GEOEFFNET);
    EXPECT_EQ(datei_lesen(platte / name), aeltere);
    // No temporary file is left behind.
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(platte.pfad())) ++dateien;
    EXPECT_EQ(dateien, 2);  // the backup and the filler
}

TEST(Sicherungskopie, NieUeberDieGeoeffneteTurnierdatei)
{
    // Opening "Cup_rd_1.qel" and ending round 0 again names the backup after
    // the open tournament's own file.
    TempVerzeichnis tmp;
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup");
    datei_schreiben(tmp / "Cup_rd_1.qel", "die Turnierdatei");
    fs::create_directory(tmp / "unter");
    fs::create_symlink(tmp / "Cup_rd_1.qel", tmp / "link.qel");
    fs::create_hard_link(tmp / "Cup_rd_1.qel", tmp / "hart.qel");

    std::string name;
    for (const fs::path& turnierdatei : {tmp / "Cup_rd_1.qel", fs::path("Cup_rd_1.qel"), tmp / "unter" / ".." / "Cup_rd_1.qel",
                                         tmp / "link.qel", tmp / "hart.qel"}) {
        EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), name, turnierdatei.string()),
                  txt::SICHERUNG_WAERE_TURNIERDATEI)
            << turnierdatei;
        EXPECT_EQ(t->sicherungskopie_schreiben("", name, turnierdatei.string()), txt::SICHERUNG_WAERE_TURNIERDATEI)
            << turnierdatei;
    }
    EXPECT_EQ(datei_lesen(tmp / "Cup_rd_1.qel"), "die Turnierdatei");
    EXPECT_EQ(meldungstext(txt::SICHERUNG_WAERE_TURNIERDATEI, name.c_str()),
              "Die Sicherungskopie am Rundenende wurde nicht erzeugt, weil ihr Name 'Cup_rd_1.qel' der Name der "
              "ge\xF6"
              "ffneten Turnierdatei ist, die dabei \xFC"
              "berschrieben w\xFC"
              "rde.");

    // The open tournament's file gone meanwhile: its name is still its own.
    fs::remove(tmp / "hart.qel");
    fs::remove(tmp / "link.qel");
    fs::remove(tmp / "Cup_rd_1.qel");
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), name, (tmp / "Cup_rd_1.qel").string()),
              txt::SICHERUNG_WAERE_TURNIERDATEI);
    EXPECT_FALSE(fs::exists(tmp / "Cup_rd_1.qel"));

    // Any other file is written.
    EXPECT_EQ(t->sicherungskopie_schreiben(tmp.pfad().string(), name, (tmp / "Cup.qel").string()),
              txt::SICHERUNG_ERSTELLT);
    EXPECT_TRUE(fs::exists(tmp / "Cup_rd_1.qel"));
}

TEST(TurnierdateiGrenzen, ZeilenumbruchImTextBleibtImWert)
{
    // A line break inside a text cannot stand in a line of its own format:
    // written as it stands, the rest of a long name would close the team's
    // section and open a new one.
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup\r\nAkt.Runde = 7");
    t->AnzTeams = 2;
    t->teams[0].set_name("A\nB");
    t->teams[1].set_name_lang("x\r\n<<Team<<\r\n>>Team>>\n      Name = Eingeschleust\r");
    text_kopieren(t->turniersystem.Beschreibung, "eins\rzwei");

    const std::string bytes = turnierdatei_schreiben(*t, Dateikopf{});
    auto z = std::make_unique<Turnier>();
    Dateikopf kopf;
    EXPECT_FALSE(turnierdatei_lesen(bytes, *z, kopf).unvollstaendig);
    EXPECT_EQ(z->AnzTeams, 2);
    EXPECT_EQ(z->Akt_Runde, 0);
    EXPECT_EQ(text_von(z->Turniername), "Cup  Akt.Runde = 7");
    EXPECT_EQ(z->teams[0].get_name(), "A B");
    EXPECT_EQ(z->teams[1].get_name_lang(), "x  <<Team<<  >>Team>>       Name = Eingeschleust");
    EXPECT_EQ(text_von(z->turniersystem.Beschreibung), "eins zwei");
    stabil_beim_speichern(*z);

    // A file whose values begin or end in a lone CR: what is saved reads
    // back as itself.
    auto h = std::make_unique<Turnier>();
    EXPECT_FALSE(oeffnen(">>Turnier>>\r\n      Turniername = \rCup\r\r\n>>Team>>\r\n      Name = A\r\r\n"
                         "<<Team<<\r\n<<Turnier<<\r\n",
                         *h)
                     .unvollstaendig);
    EXPECT_EQ(h->AnzTeams, 1);
    stabil_beim_speichern(*h);

    // Names of nothing but line breaks and blanks (a NUL ends a text): saved
    // as no name, the way an empty one is, and never as an empty line that
    // the next save would leave out.
    using namespace std::string_literals;
    for (const std::string& wert : {"\r\0X"s, "\r"s, " \r \r"s, "\r\0 B"s}) {
        auto n = std::make_unique<Turnier>();
        EXPECT_FALSE(oeffnen(">>Turnier>>\r\n>>Team>>\r\n      Name = " + wert + "\r\n      NameLang = " + wert +
                                 "\r\n<<Team<<\r\n<<Turnier<<\r\n",
                             *n)
                         .unvollstaendig);
        ASSERT_EQ(n->AnzTeams, 1);
        stabil_beim_speichern(*n);
        const std::string bytes = turnierdatei_schreiben(*n, Dateikopf{});
        EXPECT_EQ(bytes.find(" Name = "), std::string::npos);
        EXPECT_EQ(bytes.find(" NameLang = "), std::string::npos);
    }
}
