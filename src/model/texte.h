#pragma once

#include "model/text_ids.h"

#include <string>
#include <string_view>

// The string table and its placeholders. Texts are Windows-1252 bytes.

// The raw text of an id; empty when the table has none.
std::string_view text_roh(int id);
bool text_vorhanden(int id);

// The text of the id into buf (size bytes). The buffer gets an empty text when
// the id has no text or when the text has size - 3 characters or more: a text
// that does not fit is left out, not cut.
void lade_text(int id, char* buf, int size);
void lade_text_254(int id, char* buf);  // buf: 254 bytes
std::string lade_text(int id);          // the whole text, never cut

// Replaces every "%<d>" of text by wert; the result holds at most max
// characters plus NUL (the buffer needs max + 1 bytes). For max above 780 the
// text stays as it is. The text is at most 799 characters.
void ersetze_platzhalter(char* text, const char* wert, int d, int max);
void ersetze_platzhalter_int(char* text, int wert, int d);  // max 255: 256-byte buffer

// "%0" by p0 first ... "%3" by p3 last; a null value leaves its placeholder.
void fuelle_platzhalter(char* text, int max, const char* p0 = nullptr, const char* p1 = nullptr,
                        const char* p2 = nullptr, const char* p3 = nullptr);
void fuelle_platzhalter_255(char* text, const char* p0 = nullptr, const char* p1 = nullptr,
                            const char* p2 = nullptr, const char* p3 = nullptr);

// The text of id with its placeholders filled, as a message would show it
// (loaded into 699 bytes, filled up to 699 characters).
std::string meldungstext(int id, const char* p0 = nullptr, const char* p1 = nullptr,
                         const char* p2 = nullptr, const char* p3 = nullptr);

// Shows the filled text of id in an OK box without icon; returns the box's result.
int meldung_mit_parametern(int id, const char* p0 = nullptr, const char* p1 = nullptr,
                           const char* p2 = nullptr, const char* p3 = nullptr);
// Yes/no and OK/cancel questions with a filled text of the table.
bool frage_ja_nein_mit_parametern(int id, const char* p0 = nullptr, const char* p1 = nullptr,
                                  const char* p2 = nullptr, const char* p3 = nullptr);
bool frage_ok_abbrechen_mit_parametern(int id, const char* p0 = nullptr, const char* p1 = nullptr,
                                       const char* p2 = nullptr, const char* p3 = nullptr);
int funktion_nicht_fertig();

std::string get_runden_text(int n);  // "Runde 3"
std::string get_platz_text(int n);   // "Spiel um Platz 5"
std::string roemische_zahl(int n);   // "I".."X", empty otherwise

// The ids of the sort presets offered for choice: 42000, 42001, 42002, 42003, 1;
// stops at the capacity.
void sortiervorgaben_liste(int* ids, int& anz, int kapazitaet);
