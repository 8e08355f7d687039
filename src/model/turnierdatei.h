#pragma once

#include "model/fehler.h"
#include "model/archiv.h"
#include "model/turnier.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// The tournament file (".qel"): eight raw bytes of head, then the
// ">>Turnier>>" section in key/value lines with CR LF. The document moves the
// bytes to and from disk (atomically); the engine builds and parses them.
//
// Turnier's own part (the section writer and reader, the backup) is declared
// in turnier.h and built in turnierdatei.cpp.

// The head: two 32-bit integers the document holds, carried from opening to
// saving unchanged and interpreted by nothing. 0, 0 in a new tournament. A
// backup opened as a tournament file carries ">>Turnie" here.
struct Dateikopf {
    std::array<unsigned char, 8> bytes{};
    bool operator==(const Dateikopf&) const = default;
};

// The largest file that opening reads: twice the file of a tournament at
// the record's full capacity (176 teams, 50 courts, 12 rounds of 200 slots
// with every cell in use, about 64 MB). Anything larger was picked by
// mistake, and reading it would only take the memory of the whole machine.
inline constexpr std::uintmax_t TURNIERDATEI_HOECHSTGROESSE = std::uintmax_t{128} * 1024 * 1024;
// The same in MB, for the message.
inline constexpr int TURNIERDATEI_HOECHSTGROESSE_MB = 128;

// What opening found.
struct Ladeergebnis {
    // KEIN_FEHLER; else nothing was taken over (the head is untouched, the
    // record reset or untouched):
    // DATEI_ZU_KURZ for fewer than eight bytes,
    // DATEI_ZU_GROSS above TURNIERDATEI_HOECHSTGROESSE,
    // KEINE_TURNIERDATEI when the bytes after the head hold nothing of a
    // tournament at all (a picture, a text picked by mistake, nothing but
    // blank lines, no bytes at all).
    int fehler = KEIN_FEHLER;
    // The input ended before the "<<Turnier<<" line that closes the
    // tournament: what it held was loaded, but the file is cut off
    // (DATEI_UNVOLLSTAENDIG tells the user).
    bool unvollstaendig = false;
};

// Opening: the head, then the section into t, which is reset first (what the
// file does not hold keeps its default).
// neu: t was just made and is untouched since, so it is in the reset state
// already and is not reset again (a reset rewrites about 1 MB).
Ladeergebnis turnierdatei_lesen(std::string bytes, Turnier& t, Dateikopf& kopf, bool neu = false);
// The same for a record that files are read into one after another (the
// fuzz target): umfang holds how far its grids were written since its last
// reset (all 0 for a new record) and is kept up to date, and the resets
// clear no more of the grids than that instead of all 10.6 MB of them.
Ladeergebnis turnierdatei_lesen(std::string bytes, Turnier& t, Dateikopf& kopf, Turnier::Rasterumfang& umfang);
// The same reading bytes that are only lent: they are given back unchanged,
// so that a caller reading many files reuses one buffer instead of a copy
// of each.
Ladeergebnis turnierdatei_lesen_geliehen(std::string& bytes, Turnier& t, Dateikopf& kopf,
                                         Turnier::Rasterumfang& umfang);

// Saving: the head as held, then the section. The buffer is reused: its
// contents are replaced, its capacity kept.
void turnierdatei_schreiben(const Turnier& t, const Dateikopf& kopf, std::string& puffer);
std::string turnierdatei_schreiben(const Turnier& t, const Dateikopf& kopf);
// The same bytes handed to abfluss in pieces of about `stueck` bytes while
// they are put together; false when abfluss refused a piece.
bool turnierdatei_schreiben(const Turnier& t, const Dateikopf& kopf, Archiv::Abfluss abfluss,
                            std::size_t stueck);

// The name of the round-end backup, "<Turniername>_rd_<Akt.Runde + 1>.qel",
// as one safe file-name component in Windows-1252 (for the message): path
// separators and control characters become '_'. The name part is shortened
// so that the name on disk (UTF-8) stays within 255 bytes.
std::string sicherungskopie_name(const Turnier& t);

// Writes the ">>Turnier>>" section alone (no head) of a copy of t into the
// file, by way of a temporary file that replaces an older backup of the
// same name only once it was written whole (Dateiersatz, datei_ersetzen.h):
// SICHERUNG_ERSTELLT when everything reached the file,
// SICHERUNG_NICHT_GEOEFFNET when it could not be created or written (a full
// disk included; an older backup stays as it was), SICHERUNG_FEHLER when no
// copy of the record could be made, SICHERUNG_WAERE_TURNIERDATEI when the
// file is the open tournament's own file turnierdatei (by any name), which
// is then left untouched.
[[nodiscard]] int sicherungskopie_in_datei(const Turnier& t, const std::filesystem::path& datei,
                             const std::filesystem::path& turnierdatei = {});
