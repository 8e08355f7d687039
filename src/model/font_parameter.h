#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// The font and clock settings of the program, one global record kept in
// "kq_settings.txt". The file lives in the folder the caller names (the user
// interface hands in the user's configuration folder; an empty path is the
// current directory).
inline constexpr const char* FONT_PARAMETER_DATEI = "kq_settings.txt";

// One character set the settings dialog offers: its name and the Windows
// character-set number.
struct Zeichensatz {
    char name[256];
    int charset;
};

// The list of character sets, built afresh wherever it is needed.
struct Zeichensatzliste {
    static constexpr int MAX_EINTRAEGE = 10;

    int anz;
    std::array<Zeichensatz, MAX_EINTRAEGE> eintraege;

    Zeichensatzliste();

    // Character set of entry i; 0 outside the list.
    int get_charset(int i) const;
    // Index of the first entry with that character set; 0 when none has it.
    int find_charset(int set) const;
    // Name of entry i; empty outside the list.
    std::string_view get_name(int i) const;
};

struct FontParameter {
    std::uint32_t Flags;
    char FontMonospace[256];
    char FontStandard[256];
    char FontHeadline[256];
    int Size0;
    int Size1;
    int Size2;
    int Size3;
    int SizeSmall;
    int SizeMini;
    int SizeUeb;
    std::uint32_t CharSet;
    int CountDownLevel1;
    int CountDownLevel2;

    FontParameter() { grundeinstellung(); }
    void grundeinstellung();

    // The defaults, then the file of the folder when it opens: 1; 0 when it
    // does not open or is no regular file (the defaults stay).
    int laden(const std::filesystem::path& ordner = {});
    // Creates the folder when it is missing, then creates or replaces the
    // file; 0 when the file cannot be created or written.
    int speichern(const std::filesystem::path& ordner = {}) const;

    // Lines up to "EndOfFontParameter" or the end of the stream.
    void lesen(std::FILE* f);
    void schreiben(std::FILE* f) const;
    void zeile_lesen(std::string_view zeile);

    std::uint32_t get_charset() const { return CharSet; }
    int anz_zeichensaetze() const;
    void get_zeichensatz_name(int i, std::string& name) const;
    // The list index whose character set is CharSet; 0 when none is.
    int get_zeichensatz_index() const;
    // CharSet := the character set of entry i; 0 outside the list.
    void set_zeichensatz_index(int i);
};

// The program's one font settings record.
FontParameter& globale_fontparameter();
