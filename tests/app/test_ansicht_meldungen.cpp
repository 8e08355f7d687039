// What the view's paint has to say: fonts that cannot be made leave every
// schedule cell without its font, and each cell says so while it is drawn.
// None of it may open a box inside the paint, and each text is shown once
// per view, after the paint.

#include "app/ansicht.h"
#include "app/app_test_hilfen.h"
#include "app/dokument.h"
#include "model/font_parameter.h"
#include "model/turnier.h"
#include "printing/druck_turniere.h"
#include "printing/fonttabelle.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace druck_turniere;

namespace {

// Notes every message shown and whether a paint was running then.
class Zeuge final : public Rueckfragen {
public:
    bool im_paint = false;
    int im_paint_gezeigt = 0;
    std::vector<Nachricht> gezeigt;

    int meldung(const Nachricht& n) override
    {
        im_paint_gezeigt += im_paint ? 1 : 0;
        gezeigt.push_back(n);
        return IDOK_WERT;
    }
    bool frage_ja_nein(const Nachricht&) override { return false; }
    bool frage_ok_abbrechen(const Nachricht&) override { return false; }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}

    long anzahl(int id, const std::string& text = {}) const
    {
        return std::count_if(gezeigt.begin(), gezeigt.end(),
                             [&](const Nachricht& n) { return n.id == id && (text.empty() || n.text == text); });
    }
};

// The smallest size class of the program's fonts cannot be made while it lives.
class KleineFontsScheitern {
public:
    KleineFontsScheitern() : vorher_(globale_fontparameter().Size0) { globale_fontparameter().Size0 = 0; }
    ~KleineFontsScheitern() { globale_fontparameter().Size0 = vorher_; }

private:
    int vorher_;
};

TEST(AnsichtMeldungen, FontfehlerEinmalJeAnsichtNachDemZeichnenNieDarin)
{
    TempVerzeichnis verzeichnis;
    Zeuge zeuge;
    RueckfragenScope scope(zeuge);
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    std::ofstream(verzeichnis / "t.qel", std::ios::binary) << turnierdatei_bytes(*t);
    CTamberDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QString::fromStdString((verzeichnis / "t.qel").string())));
    QCoreApplication::processEvents();
    zeuge.gezeigt.clear();

    KleineFontsScheitern scheitern;
    const std::string ohne_zellfont = "Internal error: ccf NULL";
    // Paints the view twice (the first measures its fonts), each with the
    // events that follow it.
    const auto zeichnen = [&](CTamberView& view) {
        QImage bild(view.viewport()->size(), QImage::Format_RGB32);
        for (int i = 0; i < 2; ++i) {
            zeuge.im_paint = true;
            view.bild_zeichnen(bild);
            zeuge.im_paint = false;
            QCoreApplication::processEvents();
        }
    };

    CTamberView erste(&doc);
    erste.resize(1000, 700);
    erste.OnUpdate(Aenderung::Darstellung);
    // The fonts were made with the view and failed: nothing shown so far.
    EXPECT_TRUE(zeuge.gezeigt.empty());
    zeichnen(erste);
    EXPECT_EQ(zeuge.im_paint_gezeigt, 0);
    // Every game cell of the first picture went without its font; the
    // failure of the fonts and that of the cells are each shown once.
    EXPECT_EQ(zeuge.anzahl(txt::FONT_NICHT_ERZEUGT), 1);
    EXPECT_EQ(zeuge.anzahl(0, ohne_zellfont), 1);
    EXPECT_EQ(zeuge.gezeigt.size(), 2u);

    // Later paints fail the same way and stay silent.
    zeichnen(erste);
    EXPECT_EQ(zeuge.gezeigt.size(), 2u);

    // A second view of the document tells its own user once.
    CTamberView zweite(&doc);
    zweite.resize(1000, 700);
    zweite.OnUpdate(Aenderung::Darstellung);
    zeichnen(zweite);
    zeichnen(erste);
    EXPECT_EQ(zeuge.im_paint_gezeigt, 0);
    EXPECT_EQ(zeuge.anzahl(txt::FONT_NICHT_ERZEUGT), 2);
    EXPECT_EQ(zeuge.anzahl(0, ohne_zellfont), 2);
    EXPECT_EQ(zeuge.gezeigt.size(), 4u);
}

} // namespace
