#pragma once

#include <string>
#include <string_view>

// Times and numbers

// "H:MM" of minutes of the day: hours not wrapped at 24, a blank in front
// below 10 hours; "?" for a negative value.
std::string format_uhrzeit(int minuten);
// The value right-aligned in the width (no blanks for widths of 0 or less).
std::string format_int_breite(int wert, int breite);

// Integer part of x (towards zero) plus 1 when the remainder is 0.5 or more.
int kaufm_runden(double x);
// a * b / c rounded; -1 for c <= 0; 0 for b = 0; a for b = c.
int skaliere(int a, int b, int c);
int mittelwert(int a, int b);
int mittelwert_aufgerundet(int a, int b);
int mittlerer_index(int a);
void swap_int(int& a, int& b);

// Flags and characters

int test_flag(int flags, int maske);
// Sets the mask's bits when an is non-zero, clears them otherwise.
void set_flag(int& flags, int maske, int an);
int zeichen_in_menge(char c, const char* menge, int laenge);

// Text lines (blanks only, tabs stay)

void trim(char* text);
void trim_links(char* text);
void trim_rechts(char* text);
void trim(std::string& text);

// Characters from index von to bis, both inclusive; empty when bis is not
// below the length, the source is empty, bis < von or von < 0.
std::string teilstring(std::string_view quelle, int von, int bis);

// 3 * level blanks in front; nothing when the line would then reach 1024 characters.
void einruecken(std::string& zeile, int level);

// Every blank becomes "&nbsp;"; input at most 255 characters, output at most
// 256, so the buffer needs 257 bytes.
void blank_zu_nbsp(char* text);
