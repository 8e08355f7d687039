#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The conversions behind the dialog control helpers, without widgets, so that
// the OK rules of a dialog read its field texts exactly as the controls would.
// Texts are Windows-1252 bytes.

// How much of a control's text a number is read from.
inline constexpr std::size_t DLG_ZAHL_ZEICHEN = 255;
// How much of a control's text a caller's 1024-byte buffer receives.
inline constexpr std::size_t DLG_TEXT_ZEICHEN = 1023;

// Like atoi over the first 255 characters: "12abc" is 12, an empty or
// non-numeric text 0; a number beyond the int range saturates, so that every
// range rule refuses it.
int dlg_text_zu_int(std::string_view text);

// "%d"; a negative value gives an empty text.
std::string dlg_int_text(int wert);

// Minutes of the day from an hour and a minute text: -1 when either is empty,
// or the hours lie outside 0..23 or the minutes outside 0..59.
int dlg_texte_zu_zeit(std::string_view stunden, std::string_view minuten);

// The two texts of a time: hours (value / 60 mod 24) and minutes, each with a
// leading 0 below 10; both empty for a negative value.
void dlg_zeit_texte(int minuten_des_tages, std::string& stunden, std::string& minuten);

// "%.<n>f" for 0..6 decimals, "%.7f" for any other count; always a point.
std::string dlg_double_text(double wert, int nachkommastellen);
// Like atof over the first 255 characters.
double dlg_text_zu_double(std::string_view text);

// A printf-style text of the table with its "%d" filled in order by the
// numbers (a "%d" without a number stays).
std::string zahlen_einsetzen(std::string text, std::initializer_list<int> zahlen);
// The same for its "%s" and texts; a text filled in is never searched again.
std::string texte_einsetzen(std::string text, std::initializer_list<std::string> texte);
// Shows the text of id so filled; the numbers are also the message's values.
void zahlen_melden(int id, std::initializer_list<int> zahlen);
