#pragma once

#include <cstdio>
#include <string>

// The developer trace "zenthar_proto.txt" in the current directory. Nothing
// writes to it in normal operation; the program only removes a leftover file
// at start-up. Every line is appended and the file closed at once, so a trace
// survives a crash. Anything but a regular file under the name (a pipe, a
// device) is left as it is: neither written nor removed.

inline constexpr const char* PROTO_DATEI = "zenthar_proto.txt";

void proto_loeschen();
// Opens the trace for appending (creating it); nullptr when that fails.
std::FILE* proto_oeffnen();
// One line (at most 1007 characters); nothing when the file cannot be opened.
void proto_zeile(const char* text);

void proto_wert(const char* name, int wert);                   // "%s = %d"
void proto_wert(const char* name, double wert);                // "%s = %.5f"
void proto_werte(const char* n1, int w1, const char* n2, int w2);
void proto_werte(const char* n1, int w1, const char* n2, int w2, const char* n3, int w3);

// A line of count characters (0..200), the text, the line again, then an empty line twice.
void proto_block(const char* text, int anzahl, char zeichen);
void proto_block_anfang(const char* text, int anzahl);
void proto_block_ende(const char* text, int anzahl);

// indent blanks, count characters, two blanks, text, two blanks, count characters.
void proto_banner_zeile(std::FILE* f, const char* text, int anzahl, int einzug, char zeichen);
void proto_banner_anfang(const char* text, int anzahl, int einzug);
void proto_banner_ende(const char* text, int anzahl, int einzug);

// Writes count '>' around the text when made and count '<' when it ends.
class ProtoBereich {
public:
    ProtoBereich(const char* text, int anzahl);
    ~ProtoBereich();
    ProtoBereich(const ProtoBereich&) = delete;
    ProtoBereich& operator=(const ProtoBereich&) = delete;

private:
    std::string text_;
    int anzahl_;
};
