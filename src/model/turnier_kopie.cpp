#include "model/turnier_kopie.h"

#include "model/zufall.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

std::unique_ptr<Turnier> turnier_neu(int& fehler)
{
    std::unique_ptr<Turnier> t;
    fehler = ohne_speicherfehler([&] { t = std::make_unique<Turnier>(); });
    return t;
}

std::unique_ptr<Turnier> turnier_kopie(const Turnier& quelle, int& fehler)
{
    // Copied in one pass over the 11.7 MB, not made new and then
    // overwritten; the reseeding of a construction stays.
    std::unique_ptr<Turnier> t;
    fehler = ohne_speicherfehler([&] { t = std::make_unique<Turnier>(quelle); });
    if (t) zufall_aus_uhrzeit_saeen();
    return t;
}

namespace {

// The record the process keeps for trials, whether its grids are clean, and
// whether it is out on loan.
std::unique_ptr<Turnier> g_behalten;
bool g_behalten_raster_leer = true;
bool g_behalten_verliehen = false;
// ProbeturnierEinzeln is alive.
bool g_einzeln = false;

// The bytes [von, bis) of a trivially copyable record, copied as they are.
template <class T>
void bytes_kopieren(T& ziel, const T& quelle, std::size_t von, std::size_t bis)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(reinterpret_cast<unsigned char*>(&ziel) + von, reinterpret_cast<const unsigned char*>(&quelle) + von,
                bis - von);
}

// Where the member starts within the record, in bytes.
template <class T, class M>
std::size_t abstand(const T& ganzes, const M& teil)
{
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&teil) -
                                    reinterpret_cast<const unsigned char*>(&ganzes));
}

} // namespace

Probeturnier::~Probeturnier()
{
    if (behaltenes_) g_behalten_verliehen = false;
}

bool Probeturnier::holen()
{
    if (t_) return true;
    if (!g_behalten_verliehen && !g_einzeln) {
        if (!g_behalten) {
            // The constructor leaves clean grids and reseeds.
            if (ohne_speicherfehler([&] { g_behalten = std::make_unique<Turnier>(); }) != KEIN_FEHLER) return false;
            g_behalten_raster_leer = true;
        } else {
            zufall_aus_uhrzeit_saeen();
        }
        g_behalten_verliehen = true;
        behaltenes_ = true;
        t_ = g_behalten.get();
        raster_leer_ = &g_behalten_raster_leer;
        return true;
    }
    if (ohne_speicherfehler([&] { eigenes_ = std::make_unique<Turnier>(); }) != KEIN_FEHLER) return false;
    eigenes_raster_leer_ = !g_einzeln;
    t_ = eigenes_.get();
    raster_leer_ = &eigenes_raster_leer_;
    return true;
}

Turnier* Probeturnier::frisch(Raster raster)
{
    const bool erster_abruf = t_ == nullptr;
    if (erster_abruf && !holen()) return nullptr;
    // A record of its own starts new; a kept one holds what its last user
    // left, as does any record on a later call.
    if (!erster_abruf || behaltenes_) {
        if (*raster_leer_) t_->init_bei_leerem_raster();
        else t_->init();
    }
    *raster_leer_ = raster == Raster::unberuehrt && !g_einzeln;
    return t_;
}

Turnier* Probeturnier::kopie_von(const Turnier& q)
{
    if (!holen()) return nullptr;
    *t_ = q;
    *raster_leer_ = false;
    return t_;
}

Turnier* Probeturnier::kopie_ausser_raster_von(const Turnier& q)
{
    if (!holen()) return nullptr;
    if (g_einzeln) return kopie_von(q);
    if (!*raster_leer_)
        for (Runde& r : t_->runden) r.spiele_loeschen();
    // Everything before the rounds, every round without its cells, everything after.
    const std::size_t runden_von = abstand(q, q.runden);
    const std::size_t runden_bis = runden_von + sizeof(q.runden);
    bytes_kopieren(*t_, q, 0, runden_von);
    bytes_kopieren(*t_, q, runden_bis, sizeof(Turnier));
    for (std::size_t i = 0; i < t_->runden.size(); ++i) {
        const Runde& quelle = q.runden[i];
        const std::size_t zellen_von = abstand(quelle, quelle.Spiele);
        bytes_kopieren(t_->runden[i], quelle, 0, zellen_von);
        bytes_kopieren(t_->runden[i], quelle, zellen_von + sizeof(quelle.Spiele), sizeof(Runde));
    }
    *raster_leer_ = true;
    return t_;
}

ProbeturnierEinzeln::ProbeturnierEinzeln() { g_einzeln = true; }

ProbeturnierEinzeln::~ProbeturnierEinzeln() { g_einzeln = false; }

bool ProbeturnierEinzeln::aktiv() { return g_einzeln; }
