#pragma once

#include "druck_test_hilfen.h"
#include "model/cp1252.h"
#include "printing/druckseite.h"
#include "printing/tagesdrucke.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Small helpers for the tests of the day's printouts.

// An item of that kind on page 0 over the quarters von..bis.
inline printinfo tages_item(int art, int von = 0, int bis = 3)
{
    printinfo pi;
    pi.seite = 0;
    pi.dp = art;
    pi.viertel_von = von;
    pi.viertel_bis = bis;
    return pi;
}

// Runs a page painter on the drawing's tournament with its print settings.
inline void malen(Zeichnung& z, Seitenmaler maler, printinfo item, const Rect& rect)
{
    static const printinfo_liste liste{};
    maler(z.k, *z.turnier, item, liste, z.turnier->druckparameter, rect);
}

// A text of the source (UTF-8) as the program holds it (Windows-1252).
inline std::string w1252(const char* utf8) { return cp1252::aus_utf8(utf8); }

// The text calls in order, with their boxes.
inline std::vector<RecordingSurface::Aufruf> text_aufrufe(const RecordingSurface& dc)
{
    return dc.aufrufe(RecordingSurface::Art::Text);
}

// The text call with this text; fails the test when there is none.
inline RecordingSurface::Aufruf text_aufruf(const RecordingSurface& dc, const std::string& text)
{
    for (const auto& a : dc.aufrufe(RecordingSurface::Art::Text))
        if (a.text == text) return a;
    ADD_FAILURE() << "kein Text \"" << text << "\"";
    return {};
}

// Every font and pen a painter selected is back once it is done.
inline void werkzeuge_zurueck(const Zeichnung& z, const Font& font, Pen pen)
{
    EXPECT_EQ(z.dc.font(), font);
    EXPECT_EQ(z.dc.pen(), pen);
}
