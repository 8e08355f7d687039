#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

// Program-wide flags, one global record kept in "kq_prog_par.txt" in the
// folder the caller names (empty path: the current directory).
inline constexpr const char* PROG_PARAMETER_DATEI = "kq_prog_par.txt";

struct ProgParameter {
    // Bit value 1: the countdown clock window is open. Written only.
    static constexpr std::uint32_t UHR_OFFEN = 1;

    std::uint32_t Flags;

    ProgParameter() { init(); }
    void init() { Flags = 0; }

    // Flags := 0, then the file of the folder when it opens: 1; otherwise
    // (also for anything but a regular file) 0.
    int laden(const std::filesystem::path& ordner = {});
    // Creates the folder when it is missing, then creates or replaces the
    // file; 0 when the file cannot be created or written.
    int speichern(const std::filesystem::path& ordner = {}) const;

    // Lines up to "EndOfProgParameter" or the end of the stream.
    void lesen(std::FILE* f);
    void schreiben(std::FILE* f) const;
    void zeile_lesen(std::string_view zeile);

    void set_uhr_offen(int offen);
};

// The program's one program-parameter record.
ProgParameter& globale_progparameter();
