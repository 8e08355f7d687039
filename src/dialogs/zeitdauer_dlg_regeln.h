#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Turnier;

// How long the countdown clock counts and to what: the duration, the event
// it ends with and whether the start signal sounds.
struct Zeitdauer {
    int minuten = 30;
    int sekunden = 0;
    char ereignis[256] = "Ende Countdown";
    int startsignal = 0;

    void set_ereignis(std::string_view text);
};

// The events the duration dialog offers, in the order its list shows them
// (alphabetical), and the one it always preselects.
const std::array<std::string, 6>& zeitdauer_ereignisse();
inline constexpr const char* ZEITDAUER_VORAUSWAHL = "Spielende";

// The minutes the dialog starts with: the real playing time of the current
// round when the tournament has one in 0..11, else 30.
int zeitdauer_minuten_vorgabe(const Turnier* t);

// The whole duration in seconds, without overflow for any two ints.
std::int64_t zeitdauer_sekunden(std::int64_t minuten, std::int64_t sekunden);

// OK of the duration dialog on the texts of the minutes and seconds edits
// (read as the edits are read; empty is 0). KEIN_FEHLER with both values in
// *z, message 13 when one is negative, 14 when their sum is 0. The event and
// the start signal are the dialog's to store.
int zeitdauer_ok_regeln(std::string_view minuten, std::string_view sekunden, Zeitdauer& z);
