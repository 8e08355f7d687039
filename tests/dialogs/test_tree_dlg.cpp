#include "dialogs/tree_dlg.h"
#include "dialogs/tree_dlg_inhalt.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Inhalt = TreeDlgInhalt;

// The tree of a mode, built on a fresh tournament.
std::unique_ptr<Inhalt> baum(int modus, const Turnier* t = nullptr)
{
    auto leer = std::make_unique<Turnier>();
    auto i = std::make_unique<Inhalt>();
    i->aufbauen(t ? *t : *leer, modus);
    return i;
}

std::vector<std::string> kinder(const Inhalt& b, int eltern)
{
    std::vector<std::string> v;
    for (std::size_t e = 0; e < b.eintraege().size(); ++e)
        if (b.eintraege()[e].eltern == eltern) v.emplace_back(b.text(static_cast<int>(e)));
    return v;
}

int finden(const Inhalt& b, int id)
{
    for (std::size_t e = 0; e < b.eintraege().size(); ++e)
        if (b.text(static_cast<int>(e)) == lade_text(id)) return static_cast<int>(e);
    return Inhalt::KEIN_EINTRAG;
}

// A standard tournament's system, its summary filled from the parsed rounds.
std::unique_ptr<Turnier> system_aus(const std::string& formal, int teams)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = teams;
    t->turniersystem.set_formal(formal);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER) << formal;
    t->ts_uebersicht_fuellen(&t->turniersystem);
    return t;
}

} // namespace

TEST(TreeDlgInhalt, EintraegeTexteUndIhreGrenzen)
{
    auto b = std::make_unique<Inhalt>();
    const std::string t229(229, 'a');
    const int a = b->hinzufuegen(t229, Inhalt::WURZEL);
    const int c = b->hinzufuegen(t229 + "b", a);
    EXPECT_EQ(b->text(a), t229);
    EXPECT_EQ(b->text(c), "Zeile zu lang");
    EXPECT_EQ(b->eintraege()[static_cast<std::size_t>(c)].eltern, a);
    // An item under a failed one uses a text slot but is not added.
    EXPECT_EQ(b->hinzufuegen("x", Inhalt::KEIN_EINTRAG), Inhalt::KEIN_EINTRAG);
    EXPECT_EQ(b->anz_texte(), 3);
    EXPECT_EQ(b->eintraege().size(), 2u);
    while (b->anz_texte() < Inhalt::MAX_TEXTE) ASSERT_NE(b->hinzufuegen("y", a), Inhalt::KEIN_EINTRAG);
    // The 401st text is dropped, and with it its subtree.
    const int voll = b->hinzufuegen("z", a);
    EXPECT_EQ(voll, Inhalt::KEIN_EINTRAG);
    EXPECT_EQ(b->hinzufuegen("z", voll), Inhalt::KEIN_EINTRAG);
    EXPECT_EQ(b->anz_texte(), 400);
    EXPECT_EQ(b->eintraege().size(), 399u);
    // An id's text is loaded; one that does not exist is an empty line.
    auto d = std::make_unique<Inhalt>();
    EXPECT_EQ(d->text(d->hinzufuegen_id(txt::HT_TS_LISTE, Inhalt::WURZEL)), "Liste");
    EXPECT_EQ(d->text(d->hinzufuegen_id(1, Inhalt::WURZEL)), lade_text(1));
}

// Every item of the two help trees shows its text, none too long.
TEST(TreeDlgInhalt, HilfebaeumeZeigenJedenText)
{
    struct Fall {
        int modus;
        const char* titel;
        std::size_t eintraege;
        std::vector<int> aufgeklappt;
        int sichtbar;
    };
    const Fall faelle[] = {
        {1, "Hilfe zum Turnierparameterdialog", 67,
         {txt::HT_TS_BEREICH_MODI, txt::HT_TS_BEREICH_BESCHREIBUNG, txt::HT_TS_BEREICH_WEITERE,
          txt::HT_TS_BEREICH_FELDER, txt::HT_TS_BEREICH_ZUSATZ},
         txt::HT_TS_BEREICH_MODI},
        {3, "Hilfe Druckausgabe", 56,
         {txt::HT_DR_BEREICH_AUSDRUCKE, txt::HT_DR_BEREICH_SONSTIGES, txt::HT_DR_BEREICH_FORMULARE},
         txt::HT_DR_UEBERBLICK},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        const auto b = baum(f.modus);
        EXPECT_EQ(b->titel(), f.titel);
        ASSERT_EQ(b->eintraege().size(), f.eintraege);
        for (std::size_t e = 0; e < b->eintraege().size(); ++e) {
            const std::string_view text = b->text(static_cast<int>(e));
            EXPECT_FALSE(text.empty()) << e;
            EXPECT_NE(text, "Zeile zu lang") << e;
        }
        std::vector<int> offen;
        for (std::size_t e = 0; e < b->eintraege().size(); ++e)
            if (b->eintraege()[e].aufgeklappt) offen.push_back(static_cast<int>(e));
        std::vector<int> erwartet;
        for (int id : f.aufgeklappt) erwartet.push_back(finden(*b, id));
        EXPECT_EQ(offen, erwartet);
        EXPECT_EQ(b->sichtbar(), finden(*b, f.sichtbar));
    }
    const auto b = baum(1);
    EXPECT_EQ(kinder(*b, Inhalt::WURZEL).size(), 5u);
    const int liste = finden(*b, txt::HT_TS_LISTE);
    EXPECT_EQ(b->eintraege()[static_cast<std::size_t>(liste)].eltern, finden(*b, txt::HT_TS_BEREICH_MODI));
    EXPECT_EQ(kinder(*b, liste).size(), 9u);
    EXPECT_EQ(kinder(*b, liste).front(), lade_text(txt::HT_TS_LISTE_INHALT));
    EXPECT_EQ(kinder(*b, finden(*b, txt::HT_TS_TEXTFELD_FORMAL)).size(), 11u);

    const auto d = baum(3);
    EXPECT_EQ(kinder(*d, Inhalt::WURZEL).front(), lade_text(txt::HT_DR_UEBERBLICK));
    EXPECT_EQ(kinder(*d, finden(*d, txt::HT_DR_SCHIEBEREGLER)).size(), 7u);
    // The parent text keeps its two blanks.
    EXPECT_EQ(lade_text(txt::HT_DR_BEREICH_AUSDRUCKE).substr(0, 12), "Im  Bereich ");
}

TEST(TreeDlgInhalt, AndereModiZeigenEinenLeerenBaum)
{
    for (int modus : {0, 4, 5, -1}) {
        const auto b = baum(modus);
        EXPECT_TRUE(b->eintraege().empty());
        EXPECT_EQ(b->titel(), "");
        EXPECT_EQ(b->sichtbar(), Inhalt::KEIN_EINTRAG);
    }
}

TEST(TreeDlgInhalt, ModusZweiZeigtRundenUndLevel)
{
    const auto t = system_aus("[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)]", 15);
    const auto b = baum(2, t.get());
    EXPECT_EQ(b->titel(), "Modus des ausgew\xE4hlten Turniers");
    EXPECT_EQ(kinder(*b, Inhalt::WURZEL), (std::vector<std::string>{"Runde 1", "Runde 2", "Runde 3"}));
    EXPECT_EQ(b->sichtbar(), 0);
    EXPECT_EQ(kinder(*b, 0), std::vector<std::string>{"Drei F\xFCnfergruppen"});
    const auto runde2 = kinder(*b, 2);
    ASSERT_EQ(runde2.size(), 2u);
    EXPECT_EQ(runde2[0], "Gruppenerste bis Gruppendritte (Position 1 bis 9): Drei Dreiergruppen");
    EXPECT_EQ(runde2[1], "Gruppenvierte und Gruppenf\xFCnfte (Position 10 bis 15): Zwei Dreiergruppen");
    const auto runde3 = kinder(*b, 5);
    ASSERT_EQ(runde3.size(), 6u);
    EXPECT_EQ(runde3[0].substr(0, 18), "Position 1 bis 3: ");
    EXPECT_EQ(runde3[5].substr(0, 20), "Position 14 bis 15: ");
    // Every item is expanded but the first round's one line.
    for (std::size_t e = 0; e < b->eintraege().size(); ++e) EXPECT_EQ(b->eintraege()[e].aufgeklappt, e != 1) << e;
}

TEST(TreeDlgInhalt, ModusZweiPlatztexteNurInRundeZwei)
{
    {
        // The places do not come out even: the last level gets one more.
        const auto t = system_aus("[(4,4,3)][(3,3,3)(2)]", 11);
        const auto b = baum(2, t.get());
        const auto runde2 = kinder(*b, 2);
        ASSERT_EQ(runde2.size(), 2u);
        EXPECT_EQ(runde2[1].substr(0, 35), "Gruppenvierte (Position 10 bis 11):");
    }
    {
        // Single teams: the first place alone.
        const auto t = system_aus("[(3,3)][(2,2)(X)]", 6);
        const auto runde2 = kinder(*baum(2, t.get()), 2);
        ASSERT_EQ(runde2.size(), 3u);
        EXPECT_EQ(runde2[0].substr(0, 47), "Gruppenerste und Gruppenzweite (Position 1 bis ");
        EXPECT_EQ(runde2[1], "Gruppendritte: ---");
        EXPECT_EQ(runde2[2], "Gruppendritte: ---");
    }
    {
        // A first round of one group: positions only.
        const auto t = system_aus("[(4)][(2)(X)]", 4);
        const auto runde2 = kinder(*baum(2, t.get()), 2);
        ASSERT_EQ(runde2.size(), 3u);
        EXPECT_EQ(runde2[0].substr(0, 18), "Position 1 bis 2: ");
        EXPECT_EQ(runde2[1], "Position 3: ---");
        EXPECT_EQ(runde2[2], "Position 4: ---");
    }
    {
        const auto t = system_aus("[(5,5)]", 10);
        const auto b = baum(2, t.get());
        EXPECT_EQ(b->eintraege().size(), 2u);
        EXPECT_EQ(kinder(*b, 0), std::vector<std::string>{"Zwei F\xFCnfergruppen"});
    }
}

TEST(TreeDlg, ZeigtDenBaumNurMitOk)
{
    TreeDlg dlg(nullptr, 3);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hilfe Druckausgabe"));
    auto* b = qobject_cast<QTreeWidget*>(dlg_item(&dlg, 1159));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->topLevelItemCount(), 5);
    EXPECT_EQ(b->topLevelItem(1)->text(0).left(12), QStringLiteral("Im  Bereich "));
    EXPECT_TRUE(b->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(b->topLevelItem(1)->child(0)->isExpanded());
    EXPECT_FALSE(b->topLevelItem(3)->isExpanded());
    EXPECT_EQ(b->topLevelItem(1)->childCount(), 8);
    EXPECT_EQ(knopftexte(&dlg), QStringList{"OK"});
    EXPECT_FALSE(dlg_item(&dlg, 2)->isEnabled());

    TreeDlg leer(nullptr, 4);
    EXPECT_EQ(leer.windowTitle(), QString());
    EXPECT_EQ(qobject_cast<QTreeWidget*>(dlg_item(&leer, 1159))->topLevelItemCount(), 0);
}

TEST(TreeDlg, AusfuehrenGibtImmerNull)
{
    RecorderScope r;
    auto t = std::make_unique<Turnier>();
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Hilfe zum Turnierparameterdialog"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(TreeDlg_ausfuehren(t.get(), 1), 0);
    EXPECT_TRUE(r.rec.dialoge().empty());
}
