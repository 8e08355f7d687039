#pragma once

#include "model/font_parameter.h"
#include "model/turnier.h"
#include "printing/fonttabelle.h"
#include "printing/recording_surface.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include <memory>

// A view's font table on a recording surface of paper or screen, with the
// device's fonts made and measured as a paint finds them, a tournament and
// the painting context over all of it.
struct Zeichnung {
    FontParameter fp;
    Fonttabelle fonts{fp};
    RueckfragenRecorder meldungen;
    std::unique_ptr<Turnier> turnier = std::make_unique<Turnier>();
    RecordingSurface dc;
    Zeichenkontext k{dc, fonts, turnier.get(), nullptr, meldungen};

    explicit Zeichnung(bool papier) : dc(papier) {}

    // The device's 18 fonts and its heading font, measured.
    Zeichnung& fonts_anlegen()
    {
        fontinfos_erzeugen(fonts, dc, meldungen);
        fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
        k.fontinfos_ausmessen();
        dc.leeren();
        return *this;
    }
};

// The extent of a recorded text in the font it was drawn in.
inline Extent text_mass(const RecordingSurface& dc, const RecordingSurface::Aufruf& a)
{
    const Extent m = dc.zeichenmass(a.font);
    return {static_cast<int>(a.text.size()) * m.cx, m.cy};
}
