#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

class Archiv;

// Weights for rating a schedule (pauses of the teams, fairness, empty courts,
// double rounds). No step of the schedule generation consults them yet, and
// the program neither reads nor writes their file on its own; tournament
// files of older versions may carry their section, which the tournament
// reader reads past.
inline constexpr const char* BEWERTUNGSPARAMETER_DATEI = "kq_par.txt";
inline constexpr int MAX_GEWICHTE = 100;

struct Bewertungsparameter {
    int AnzGewichte;
    std::array<int, MAX_GEWICHTE> Gewicht;

    Bewertungsparameter() { werkseinstellung(); }
    // The factory defaults.
    void werkseinstellung();

    // Weight i; 0 when i is outside 0 .. AnzGewichte - 1.
    int get_gewicht(int i) const;
    // Nothing when i is outside 0 .. AnzGewichte - 1.
    void set_gewicht(int i, int wert);

    // ">>Bewertungsparameter>>": "AnzGewichte" at level 2, "Gewicht<i>" at
    // level 4 for the weights in use, the end marker.
    void schreiben(Archiv& ar) const;
    // Called after the begin marker; reads up to the end marker or the end
    // of the input. AnzGewichte is kept within 0..100.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view zeile);

    // The same section as a file of its own in the folder (empty: the current
    // directory). laden: the factory defaults, then the file, 1; when the
    // file does not open or is no regular file, 0 and the record stays as it
    // was. speichern: 0 when the file cannot be created or written; creates a
    // missing folder.
    int laden(const std::filesystem::path& ordner = {});
    int speichern(const std::filesystem::path& ordner = {}) const;
    void schreiben(std::FILE* f) const;
    void lesen(std::FILE* f);

    // ---- rating curves: a measured property of a schedule to a penalty
    // Pauses at the start or end (weights 0, 1, 2).
    double pausen_anfang_ende(double x) const;
    // Rising curve (weights 3 .. 8), 10000 from 0.9 on.
    double steigende_kurve(double x) const;
    // Upper curve (weights 22 .. 26), 10000 from 2.0 on.
    double obere_kurve(double x) const;
    // k repetitions (weights 14, 15), at most 10000.
    double wiederholung(int k) const;
    // Counts a and b (weights 9, 10), at most 10000; 1,000,000 when either
    // of c and d is positive.
    double anzahlen(int a, int b, int c, int d) const;
    // Excess of a and b over 1 (weights 20, 21), at most 10000.
    double ueberschuss(int a, int b) const;
    // Pause difference of a kind (weights 11, 12, 13).
    int pausendifferenz(int art) const;

    // The normalisers: weights 40 + 41 + 42 + 43 + 45, and 50 .. 54.
    int summe_teambewertung() const;
    int summe_gesamtbewertung() const;

    bool operator==(const Bewertungsparameter&) const = default;
};

static_assert(std::is_trivially_copyable_v<Bewertungsparameter>);

// Linear between (x0, y0) and (x1, y1): y0 up to x0, y1 from x1 on; y0
// everywhere when x0 >= x1.
double interpolieren(double x, double x0, double x1, double y0, double y1);

// The rating of one team's schedule in a round.
struct TeamBewertung {
    static constexpr int MAX_TERMINE_TEXT = 200;

    int AnzPausen;
    int PausenAnfang;    // slots without a game before the first game
    int PausenEnde;      // slots without a game after the last game
    int LaengstePause;
    int KuerzestePause;
    int ErsterTermin;    // -1 no game
    int LetzterTermin;   // -1 no game
    // One character per time slot (for example 'S' game, 'R' referee, '-' pause).
    std::array<char, MAX_TERMINE_TEXT + 1> Termine;
    double BewPausenAnfangEnde;
    double BewPausendifferenz;
    double BewStandardabweichung;
    double BewUnregelmaessig;
    double Bewertung;

    TeamBewertung() { init(); }
    void init();
    std::string debug_text() const;
};

// The rating of a whole schedule.
struct Bewertungsergebnis {
    static constexpr int MAX_TEAMBEWERTUNGEN = 176;

    std::array<TeamBewertung, MAX_TEAMBEWERTUNGEN> teams;
    int AnzTeams;
    double MinTeambewertung;
    double MaxTeambewertung;
    double Durchschnitt;
    double Differenz;
    double DoppelrundenExtra;
    double Gesamt;

    Bewertungsergebnis() { init(); }
    void init();
    std::string debug_text() const;
};
