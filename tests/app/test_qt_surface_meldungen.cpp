#include "../dialogs/ui_test_hilfen.h"
#include "app/nachgereichte_meldungen.h"
#include "app/qt_rueckfragen.h"
#include "app/qt_surface.h"
#include "printing/fonttabelle.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A window that paints as a view does: its font table lives with it, its
// fonts are made on the paint's surface, and its messages go to the sink.
class Malfenster : public QWidget {
public:
    FontParameter fp;
    Fonttabelle fonts{fp};
    NachgereichteMeldungen meldungen;
    bool im_paint = false;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        im_paint = true;
        QtSurface dc(this);
        fontinfos_erzeugen(fonts, dc, meldungen);
        Zeichenkontext k(dc, fonts, nullptr, nullptr, meldungen);
        k.fontinfos_ausmessen();
        FontWahl font(dc, k.get_font_text());
        k.draw_text(0, 0, width(), 30, "Gruppe A", 1);
        ++paints;
        im_paint = false;
    }
};

// Shows the messages in real boxes and notes whether a paint was running.
class Zaehler : public Rueckfragen {
public:
    explicit Zaehler(const Malfenster& f) : fenster_(f) {}
    int boxen = 0;
    int boxen_im_paint = 0;
    std::vector<Nachricht> texte;

    int meldung(const Nachricht& n) override
    {
        ++boxen;
        boxen_im_paint += fenster_.im_paint ? 1 : 0;
        texte.push_back(n);
        return echt_.meldung(n);
    }
    bool frage_ja_nein(const Nachricht&) override { return false; }
    bool frage_ok_abbrechen(const Nachricht&) override { return false; }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}

private:
    const Malfenster& fenster_;
    QtRueckfragen echt_;
};

} // namespace

TEST(NachgereichteMeldungen, FontfehlerImPaintEineBoxDanachKeineImPaint)
{
    Malfenster fenster;
    Zaehler zaehler(fenster);
    RueckfragenScope scope(zaehler);
    fenster.resize(300, 100);
    fenster.show();
    for (int i = 0; i < 100 && !(fenster.windowHandle() && fenster.windowHandle()->isExposed()); ++i)
        ereignisse_abarbeiten();
    ASSERT_TRUE(fenster.windowHandle()->isExposed());
    ereignisse_abarbeiten();
    ASSERT_EQ(zaehler.boxen, 0);

    fenster.fp.Size0 = 0;  // from now on the size-0 fonts cannot be made

    QString text;
    bool im_paint_gezeigt = true;
    bei_modalem_fenster([&](QWidget* w) {
        text = static_cast<QMessageBox*>(w)->text();
        im_paint_gezeigt = fenster.im_paint;
        knopf_klicken(w, QStringLiteral("OK"));
    });
    const int erste = fenster.paints;
    fenster.repaint();
    EXPECT_GT(fenster.paints, erste);
    EXPECT_EQ(zaehler.boxen, 0);  // nothing while painting
    EXPECT_EQ(fenster.meldungen.wartend(), 1u);
    ereignisse_abarbeiten();
    ASSERT_EQ(zaehler.boxen, 1);
    EXPECT_EQ(zaehler.boxen_im_paint, 0);
    EXPECT_FALSE(im_paint_gezeigt);
    EXPECT_EQ(text, QStringLiteral("fontinfo_erzeugen:  Courier [0][0][0] wurde nicht erzeugt(?\?\?)"));

    // The next paint fails the same fonts again and stays silent.
    const int vorher = fenster.paints;
    fenster.repaint();
    ereignisse_abarbeiten();
    EXPECT_GT(fenster.paints, vorher);
    EXPECT_EQ(zaehler.boxen, 1);
    EXPECT_EQ(fenster.meldungen.wartend(), 0u);
}

TEST(NachgereichteMeldungen, ReihenfolgeZielUndFragen)
{
    RueckfragenRecorder ziel;
    NachgereichteMeldungen m(&ziel);
    m.meldung(nachricht_ohne_id("eins"));
    m.meldung(nachricht_ohne_id("zwei"));
    // Painting asks nothing: a question is answered no and shows no box.
    EXPECT_FALSE(m.frage_ja_nein(nachricht_ohne_id("?")));
    EXPECT_FALSE(m.frage_ok_abbrechen(nachricht_ohne_id("?")));
    std::string t = "alt";
    EXPECT_FALSE(m.text_abfragen(nachricht_ohne_id("?"), t, false));
    EXPECT_EQ(t, "alt");
    EXPECT_TRUE(ziel.dialoge().empty());
    m.nachreichen();
    ASSERT_EQ(ziel.dialoge().size(), 2u);
    EXPECT_EQ(ziel.dialoge()[0].nachricht.text, "eins");
    EXPECT_EQ(ziel.dialoge()[1].nachricht.text, "zwei");
    // The posted call finds nothing left.
    ereignisse_abarbeiten();
    EXPECT_EQ(ziel.dialoge().size(), 2u);
}

TEST(NachgereichteMeldungen, ZerstoertVorDemNachreichenZeigtNichts)
{
    RueckfragenRecorder ziel;
    {
        NachgereichteMeldungen m(&ziel);
        m.meldung(nachricht_ohne_id("weg"));
    }
    ereignisse_abarbeiten();
    EXPECT_TRUE(ziel.dialoge().empty());
}
