#pragma once

#include "dialogs/zeitdauer_dlg_regeln.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// What the countdown clock sounds through: the start or the stop signal,
// without waiting for it to end.
class Signalausgabe {
public:
    virtual ~Signalausgabe() = default;
    virtual void signal(bool start) = 0;
};

// The countdown of the clock window without any widget: its states, its
// warning levels, the stop signal, the time text, the number and the sizes.
// The window drives it with its timer and shows what it says.
class Countdown {
public:
    enum Zustand { LEER = 0, LAEUFT = 1, AUSZEIT = 2 };

    // Whole seconds of a monotonic clock; the signals go to the sink, which
    // may be null (silent).
    using Zeitquelle = std::function<std::int64_t()>;
    Countdown(Zeitquelle jetzt, Signalausgabe* signale);

    // The seconds of std::chrono::steady_clock.
    static std::int64_t monotone_sekunden();

    // The extra width and height of the number, and the extra height of the
    // window, by level.
    static constexpr std::array<int, 5> breite_extra = {0, 260, 180, 120, 0};
    static constexpr std::array<int, 5> hoehe_extra = {0, 260, 180, 120, 0};

    // Starts counting down the duration (the dialog's OK): the start signal
    // when chosen, level 4. Returns the level before.
    int starten(const Zeitdauer& dauer);
    // A tick of the timer. Dropped while one is handled and in a time-out:
    // false. Otherwise the level anew (alte/neue_stufe tell a change) and the
    // stop signal once, at level 1 when the time has run out.
    struct Takt {
        bool bearbeitet = false;
        int alte_stufe = 0;
        int neue_stufe = 0;
        bool stufe_geaendert() const { return alte_stufe != neue_stufe; }
    };
    Takt takt_beginnen();
    void takt_beenden() { im_takt_ = false; }
    bool im_takt() const { return im_takt_; }
    // Freezes the remaining time.
    void timeout_starten();
    // Goes on from the frozen time, with the start signal when chosen.
    void timeout_beenden();
    // Back to idle; returns the level before.
    int abbrechen();

    // The remaining whole seconds; 0 while not counting down.
    std::int64_t restzeit() const;
    // 0 while not counting down; else 4 above CountDownLevel1, 3 above
    // CountDownLevel2 (both read from the program settings each time), 2
    // above 10 seconds, else 1.
    int stufe_berechnen() const;

    int zustand() const { return zustand_; }
    int stufe() const { return stufe_; }
    bool zeichnung_sichtbar() const { return zeichnung_sichtbar_; }
    bool stopsignal_gespielt() const { return stopsignal_gespielt_; }
    const Zeitdauer& zeitdauer() const { return zeitdauer_; }
    Zeitdauer& zeitdauer() { return zeitdauer_; }

    // What the buttons and labels of the window show.
    struct Anzeige {
        bool starten = false, timeout_starten = false, timeout_beenden = false, abbrechen = false;
        bool beschriftungen = false;  // remaining time, "bis" and the event
        bool zahl = false;            // the big number
    };
    Anzeige anzeige() const;

    // The remaining time as the window writes it: "hh:mm:ss", every digit of
    // the hours, dashes below 0.
    static std::string zeit_text(std::int64_t sekunden);

private:
    Zeitquelle jetzt_;
    Signalausgabe* signale_;
    bool im_takt_ = false;
    bool zeichnung_sichtbar_ = false;
    int stufe_ = 0;
    int zustand_ = LEER;
    std::int64_t endzeit_ = 0;
    std::int64_t restzeit_ = 0;
    bool stopsignal_gespielt_ = false;
    Zeitdauer zeitdauer_;

    void signal(bool start);
};

// The number's colours: outside and inside, alternating every second.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
struct Zahlfarben {
    Rgb aussen, innen;
};
Zahlfarben zahl_farben(std::int64_t n, int stufe);
// The factor of the box height that gives the number's font size.
double zahl_schriftfaktor(std::int64_t n, int stufe);
// The font size in tenths of a point for a text box of that height.
int zahl_schrift_zehntel(int box_hoehe, std::int64_t n, int stufe);
