#pragma once

// A tournament opened from its file into a document with one view, painted
// once so that its hit cells and buttons are there; the engine's messages
// recorded, the result dialog, the context menu, the beep and the clock
// scripted.

#include "app/ansicht.h"
#include "app/app_test_hilfen.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/druck_turniere.h"
#include "support/temp_verzeichnis.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace testturniere {

// Every game of the round with a result.
inline void runde_spielen(Turnier& t, int runde)
{
    Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t.AnzFelder; ++f)
            if (rd.Spiele[s][f].is_spiel() && !rd.Spiele[s][f].has_ergebnis())
                druck_turniere::saetze(rd.Spiele[s][f], {{25, 10}, {25, 12}});
}

// 12 teams in four rounds, result entry not begun.
inline std::unique_ptr<Turnier> vier_runden(const char* name = "Pfingstturnier")
{
    auto t = druck_turniere::leeres_turnier(MODUS_STANDARD, 12, 3, name);
    t->turniersystem.set_formal("[(4,4,4)][(3,3)(3,3)][(2,2)(2)(2,2)(2)][(2)(2)(1)(1)(2)(2)(1)(1)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->AnzRunden, 4);
    return t;
}

// Round r open for result entry: the rounds before it closed, every game up
// to it played.
inline void bis_runde(Turnier& t, int r)
{
    t.Wird_ausgewertet = 1;
    for (int i = 0; i <= r; ++i) runde_spielen(t, i);
    for (int i = 0; i < r; ++i) t.runden[static_cast<std::size_t>(i)].Fertig_ausgewertet = 1;
    t.Akt_Runde = r;
}

} // namespace testturniere

class AnsichtMitDokument : public ::testing::Test {
protected:
    struct Aufruf {
        int runde, termin, feld, ko;
    };
    // A context menu as it was about to be shown.
    struct Menue {
        QString titel;
        std::vector<int> ids;
        std::vector<bool> aktiv;
        std::vector<QString> texte;
        bool aktiv_fuer(int id) const
        {
            for (std::size_t i = 0; i < ids.size(); ++i)
                if (ids[i] == id) return aktiv[i];
            return false;
        }
    };

    TempVerzeichnis verzeichnis;
    RecorderScope r;
    DialogregisterScope register_;
    std::unique_ptr<CTamberDoc> doc;
    std::unique_ptr<CTamberView> view;
    std::vector<Aufruf> aufrufe;  // of the result dialog
    int toene = 0;
    std::vector<Menue> menues;
    int menue_wahl = 0;  // the command the next context menu returns
    static inline std::int64_t uhr = 1000;

    void SetUp() override
    {
        alter_ton_ = CTamberView::signalton_setzen([this] { ++toene; });
        alte_menues_ = CTamberView::menueausfuehrung_setzen([this](QMenu& m, const QPoint&) {
            Menue aufgenommen;
            aufgenommen.titel = m.title();
            for (QAction* a : m.actions()) {
                aufgenommen.ids.push_back(a->data().toInt());
                aufgenommen.aktiv.push_back(a->isEnabled());
                aufgenommen.texte.push_back(a->text());
            }
            menues.push_back(aufgenommen);
            ++uhr;
            return menue_wahl;
        });
        alte_uhr_ = CTamberView::sekundenuhr_setzen([] { return uhr; });
        dialogregister().spedlg_ausfuehren = [this](Turnier*, int runde, int termin, int feld, int ko, QWidget*) {
            aufrufe.push_back({runde, termin, feld, ko});
            return 0;
        };
    }
    void TearDown() override
    {
        view.reset();
        CTamberView::signalton_setzen(alter_ton_);
        CTamberView::menueausfuehrung_setzen(alte_menues_);
        CTamberView::sekundenuhr_setzen(alte_uhr_);
    }

    void oeffnen(const Turnier& t, const char* name = "t.qel")
    {
        dokument_mit_ansicht_oeffnen(t, verzeichnis.pfad() / name, doc, view);
        if (view) malen();
    }
    void malen()
    {
        QImage bild(view->viewport()->size(), QImage::Format_RGB32);
        zweimal_malen(*view, bild);
    }
    Turnier& t() { return *doc->get_turnier(); }
    static QPoint mitte(const Rect& rc) { return QPoint((rc.l + rc.r) / 2, (rc.t + rc.b) / 2); }
    // The viewport point at the middle of a cell of the grid.
    QPoint mitte(int termin, int feld) const
    {
        return mitte(view->zustand().spielrects[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)].rect);
    }
    // The middle of a knock-out game's cell; false when it has none.
    bool ko_mitte(int ko, QPoint& p) const
    {
        const Ansichtszustand& z = view->zustand();
        for (int i = 0; i < z.anz_ko_spielrects; ++i) {
            const spielrect& s = z.ko_spielrects[static_cast<std::size_t>(i)];
            if (s.ko_spiel != ko) continue;
            p = mitte(s.rect);
            return true;
        }
        return false;
    }
    Befehlsstatus zustand(int id)
    {
        Befehlsstatus st;
        if (!view->befehl_status(id, st)) doc->befehl_status(id, st);
        return st;
    }
    std::string datei_bytes() { return turnierdatei_bytes(t()); }

private:
    CTamberView::Signalton alter_ton_;
    CTamberView::Menueausfuehrung alte_menues_;
    CTamberView::Sekundenuhr alte_uhr_ = nullptr;
};
