// libFuzzer target: opening a tournament file. The bytes are read into one
// reused heap record, as the document does, and the record is written out
// again, so the writer also sees every state the reader can produce, and what
// it wrote is read and written once more, which must give the same bytes.
//
// Build (clang with libFuzzer, package libclang-rt-14-dev) and run:
//   CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug
//     -DQUARNEL_FUZZ=ON -DQUARNEL_GUI=OFF && cmake --build build/fuzz --target fuzz_turnierdatei
//   build/fuzz/fuzz/fuzz_turnierdatei -max_len=20000 -timeout=10 fuzz/neu fuzz/korpus/turnierdatei
// (fuzz/neu collects what it finds; add the inputs worth keeping to the corpus.)
// The corpus is replayed by the ctest test fuzz_korpus_turnierdatei.

#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // The records live on from input to input and know how far their grids
    // were written, so a small input costs a small reset, not 11.7 MB. The
    // buffers live on too: the reader borrows them and gives them back, so
    // an input costs no allocation of its size (which the sanitizer would
    // hand out as fresh pages, its quarantine holding back the freed ones).
    static const std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    static Turnier::Rasterumfang umfang{};
    static std::string eingabe;
    static std::string puffer;
    eingabe.assign(reinterpret_cast<const char*>(daten), groesse);
    Dateikopf kopf;
    const Ladeergebnis erg = turnierdatei_lesen_geliehen(eingabe, *t, kopf, umfang);
    if (erg.fehler != KEIN_FEHLER) return 0;
    turnierdatei_schreiben(*t, kopf, puffer);

    // What was written reads back as the same file: saving never turns a
    // record into bytes that the reader takes differently.
    static const std::unique_ptr<Turnier> zwei = std::make_unique<Turnier>();
    static Turnier::Rasterumfang umfang_zwei{};
    static std::string nochmal;
    Dateikopf kopf2;
    const Ladeergebnis erg2 = turnierdatei_lesen_geliehen(puffer, *zwei, kopf2, umfang_zwei);
    turnierdatei_schreiben(*zwei, kopf2, nochmal);
    if (erg2.fehler != KEIN_FEHLER || erg2.unvollstaendig || kopf2 != kopf || nochmal != puffer) std::abort();
    return 0;
}
