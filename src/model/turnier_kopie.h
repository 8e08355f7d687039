#pragma once

#include "model/speicher.h"
#include "model/turnier.h"

#include <memory>

// A fresh tournament on the heap; nullptr and fehler = txt::KEIN_SPEICHER
// when memory is short, else fehler = KEIN_FEHLER. Like every construction it
// reseeds the random generator.
std::unique_ptr<Turnier> turnier_neu(int& fehler);

// A heap copy of the tournament for a dialog or a trial build: a fresh record
// with the whole tournament copied over it. nullptr and txt::KEIN_SPEICHER
// when memory is short.
std::unique_ptr<Turnier> turnier_kopie(const Turnier& quelle, int& fehler);

// A scratch record for trials: the first loan allocates one record that the
// process keeps, later loans reuse it, so that a trial does not fault in and
// clear a fresh 11.7 MB record each time. A loan taken while another is out
// gets a record of its own. The record remembers whether its game grids
// still hold only cells as RuEint::init leaves them, and then resets and
// copies without rewriting them. Every way to obtain the record reseeds the
// random generator from the time of day, as constructing a new one does.
class Probeturnier {
public:
    // What the caller does with the grids' cells until its next call.
    enum class Raster {
        unberuehrt,  // reads and writes no cell (parsing, summaries)
        benutzt,     // may read or write cells (schedule builds)
    };

    Probeturnier() = default;
    ~Probeturnier();
    Probeturnier(const Probeturnier&) = delete;
    Probeturnier& operator=(const Probeturnier&) = delete;

    // The state of a new record (Turnier::init); nullptr when memory is short.
    Turnier* frisch(Raster raster);
    // A whole copy of q; nullptr when memory is short.
    Turnier* kopie_von(const Turnier& q);
    // A copy of q in everything but the grids' cells, which are as
    // RuEint::init leaves them, for a caller that touches no cell; nullptr
    // when memory is short.
    Turnier* kopie_ausser_raster_von(const Turnier& q);
    // The record obtained last holds in its grids only cells as
    // RuEint::init leaves them: the *_bei_leerem_raster operations of
    // Turnier may run on it.
    bool raster_leer() const { return raster_leer_ != nullptr && *raster_leer_; }
    // The caller is about to write cells (a schedule build).
    void raster_wird_benutzt()
    {
        if (raster_leer_ != nullptr) *raster_leer_ = false;
    }

private:
    bool holen();

    Turnier* t_ = nullptr;
    bool* raster_leer_ = nullptr;
    bool behaltenes_ = false;  // t_ is the kept record
    std::unique_ptr<Turnier> eigenes_;
    bool eigenes_raster_leer_ = true;
};

// For its lifetime every Probeturnier works as a new record per loan would:
// a record of its own, reset with Turnier::init, copied whole, grids always
// cleared first (tests compare the kept record's results with these). Not
// nestable.
class ProbeturnierEinzeln {
public:
    // Whether one is alive (other kept scratch space follows it too).
    static bool aktiv();
    ProbeturnierEinzeln();
    ~ProbeturnierEinzeln();
    ProbeturnierEinzeln(const ProbeturnierEinzeln&) = delete;
    ProbeturnierEinzeln& operator=(const ProbeturnierEinzeln&) = delete;
};
