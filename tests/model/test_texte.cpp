#include "model/texte.h"

#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Stringtabelle, JedeIdDesProgrammsHatEinenText)
{
#define TEXT_ID(name, id) EXPECT_TRUE(text_vorhanden(txt::name)) << #name << " = " << id;
#include "model/text_ids.def"
#undef TEXT_ID
    EXPECT_FALSE(text_vorhanden(-1));
}

TEST(Stringtabelle, UmlauteSindWindows1252)
{
    // "Sätze": 0xE4 for ä
    EXPECT_EQ(lade_text(txt::KRIT_GEWONNENE_SAETZE), "Anzahl gewonnene S\xE4tze");
    // The odd double blank and the inner quotes stand as they are.
    EXPECT_NE(lade_text(txt::KRIT_GEWONNENE_SPIELE).find("(bei  Wertung \"2 getrennt"), std::string::npos);
}

TEST(LadeText, LaesstZuLangeTexteWeg)
{
    char buf[254];
    std::strcpy(buf, "alt");
    lade_text(txt::RUNDE, buf, 254);
    EXPECT_STREQ(buf, "Runde");
    // "Runde" has 5 characters: a size of 8 leaves it out, 9 takes it.
    lade_text(txt::RUNDE, buf, 8);
    EXPECT_STREQ(buf, "");
    lade_text(txt::RUNDE, buf, 9);
    EXPECT_STREQ(buf, "Runde");
    lade_text(999999, buf, 254);
    EXPECT_STREQ(buf, "");
    // A long text fits a 254-byte buffer, and is left out once the buffer is 2 bytes too short.
    lade_text_254(txt::FUNKTION_NICHT_FERTIG, buf);
    EXPECT_EQ(std::strlen(buf), lade_text(txt::FUNKTION_NICHT_FERTIG).size());
    lade_text(txt::FUNKTION_NICHT_FERTIG, buf, static_cast<int>(std::strlen(buf)) + 3);
    EXPECT_STREQ(buf, "");
}

TEST(Platzhalter, TeamnameInDerLoeschfrage)
{
    char buf[256];
    lade_text(txt::FRAGE_TEAM_LOESCHEN, buf, sizeof buf);
    fuelle_platzhalter_255(buf, "Sand & Sonne");
    EXPECT_STREQ(buf, "Soll das Team 'Sand & Sonne' wirklich gel\xF6scht werden?");
}

TEST(Platzhalter, ReihenfolgeFremdeProzentzeichenUndGrenzen)
{
    char a[256] = "%0|%1|%2|%3|%4|%x|%";
    fuelle_platzhalter_255(a, "null %1", "eins", nullptr, "drei");
    // %0 goes first, so the "%1" it brings in is filled by the next value.
    EXPECT_STREQ(a, "null eins|eins|%2|drei|%4|%x|%");

    char b[256] = "abc %0 def";
    ersetze_platzhalter(b, "WERT", 0, 6);
    EXPECT_STREQ(b, "abc WE");

    char c[256] = "abc %0";
    ersetze_platzhalter(c, "WERT", 0, 781);
    EXPECT_STREQ(c, "abc %0");

    char d[256] = "%5 und %5";
    ersetze_platzhalter_int(d, -42, 5);
    EXPECT_STREQ(d, "-42 und -42");
}

TEST(Meldung, GehtMitIdParameternUndTextAnDieRueckfragen)
{
    RecorderScope r;
    EXPECT_EQ(meldung_mit_parametern(txt::FRAGE_TEAM_LOESCHEN, "Team A"), IDOK_WERT);
    EXPECT_EQ(funktion_nicht_fertig(), IDOK_WERT);
    const auto& a = r.rec.aufrufe();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].art, RueckfragenRecorder::Art::Meldung);
    EXPECT_EQ(a[0].nachricht.id, txt::FRAGE_TEAM_LOESCHEN);
    EXPECT_EQ(a[0].nachricht.parameter[0], "Team A");
    EXPECT_EQ(a[0].nachricht.parameter[1], "");
    EXPECT_EQ(a[0].nachricht.text, "Soll das Team 'Team A' wirklich gel\xF6scht werden?");
    EXPECT_EQ(a[1].nachricht.id, txt::FUNKTION_NICHT_FERTIG);
    EXPECT_EQ(a[1].nachricht.text, lade_text(txt::FUNKTION_NICHT_FERTIG));
}

TEST(Meldung, FuelltGenau699ZeichenOhneUeberlauf)
{
    // The question text is 44 characters with "%0"; a value of 700 characters
    // fills the message to its limit of 699 characters exactly.
    const std::string wert(700, 'w');
    RecorderScope r;
    meldung_mit_parametern(txt::FRAGE_TEAM_LOESCHEN, wert.c_str());
    ASSERT_EQ(r.rec.aufrufe().size(), 1u);
    const std::string& t = r.rec.aufrufe()[0].nachricht.text;
    EXPECT_EQ(t.size(), 699u);
    EXPECT_EQ(t.substr(0, 15), "Soll das Team '");
}

TEST(Rueckfragen, FragenWerdenAusDemSkriptBeantwortet)
{
    RecorderScope r;
    r.rec.antworte_ja_nein(true);
    r.rec.antworte_ok_abbrechen(false);
    r.rec.antworte_text("Neuer Name");
    EXPECT_TRUE(frage_ja_nein_mit_parametern(txt::FRAGE_TEAM_LOESCHEN, "X"));
    EXPECT_FALSE(frage_ok_abbrechen_mit_parametern(txt::RUNDE));
    std::string text = "alt";
    EXPECT_TRUE(rueckfragen().text_abfragen(nachricht_ohne_id("Name?"), text, false));
    EXPECT_EQ(text, "Neuer Name");
    EXPECT_TRUE(r.rec.skript_leer());
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::FRAGE_TEAM_LOESCHEN, txt::RUNDE, 0}));
}

TEST(Rueckfragen, OhneInstallierteInstanzAntwortetDieStilleMitNein)
{
    EXPECT_FALSE(frage_ja_nein_mit_parametern(txt::RUNDE));
    EXPECT_EQ(meldung_mit_parametern(txt::RUNDE), IDOK_WERT);
}
