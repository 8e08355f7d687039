// libFuzzer target: reading a participant list. The bytes become a file that
// goes through the import as the new-tournament dialog calls it; then every
// pair accepted must name a player, fit a team and read back from its own
// line unchanged, and every name read must be a name.
//
// Build as for fuzz_turnierdatei (see there), target fuzz_teilnehmerliste:
//   build/fuzz/fuzz/fuzz_teilnehmerliste -max_len=4000 fuzz/neu fuzz/korpus/teilnehmerliste
// The corpus is replayed by the ctest test fuzz_korpus_teilnehmerliste.

#include "exchange/teilnehmerliste.h"
#include "model/doppel.h"
#include "model/turnier.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path datei_pfad()
{
    return std::filesystem::temp_directory_path() / ("quarnel-fuzz-teilnehmer-" + std::to_string(getpid()) + ".txt");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    static const std::unique_ptr<Teilnehmerliste> liste = std::make_unique<Teilnehmerliste>();
    static const std::filesystem::path pfad = datei_pfad();

    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return 0;
    const bool geschrieben = std::fwrite(daten, 1, groesse, f) == groesse;
    if (std::fclose(f) != 0 || !geschrieben) return 0;

    const TeilnehmerImport e = teilnehmerliste_importieren(pfad, *t, *liste);
    std::filesystem::remove(pfad);
    if (e.anzahl < 0 || e.anzahl > MAX_TEAMS || t->AnzTeams < 0 || t->AnzTeams > MAX_TEAMS) std::abort();
    if (e.ersetzt != 0 && e.ersetzt != 1) std::abort();
    if (e.teilnehmerformat == 0) {
        // A names list gives no team without a name.
        if (e.fehler == KEIN_FEHLER)
            for (int i = 0; i < t->AnzTeams; ++i)
                if (t->teams[static_cast<std::size_t>(i)].get_name().empty()) std::abort();
        return 0;
    }
    for (int i = 0; i < e.anzahl; ++i) {
        const Doppel& d = (*liste)[static_cast<std::size_t>(i)];
        if (d.ohne_spieler()) std::abort();
        const std::string zeile = d.als_zeile();
        if (zeile.size() > TEILNEHMERZEILE_MAX) std::abort();
        Doppel wieder;
        bool passt_nicht = false;
        if (wieder.aus_zeile(zeile, passt_nicht) != KEIN_FEHLER || passt_nicht) std::abort();
        if (wieder.als_zeile() != zeile) std::abort();
    }
    return 0;
}
