#pragma once

#include <array>

struct Turnier;

// One line of the overall time plan: a break, the start or the end of a
// round, with its times as minutes of the day and the day each falls on
// (counted from 0), so that events after midnight sort after those before.
struct ZeitplanEreignis {
    static constexpr int PAUSE = 1;
    static constexpr int RUNDENBEGINN = 2;
    static constexpr int RUNDENENDE = 3;

    int typ = -1;  // PAUSE, RUNDENBEGINN, RUNDENENDE; -1 none
    int von = 0;   // start, minutes of the day
    int bis = 0;   // end, minutes of the day (breaks only)
    int abs_von = 0;  // tag_von * 1440 + von
    int abs_bis = 0;  // tag_bis * 1440 + bis
    int tag_von = 0;
    int tag_bis = 0;
    int runde = -1;  // round index of a round event

    void init() { *this = ZeitplanEreignis{}; }
    bool is_pause() const { return typ == PAUSE; }
    bool is_rundenbeginn() const { return typ == RUNDENBEGINN; }
    bool is_rundenende() const { return typ == RUNDENENDE; }
    void set_pause() { typ = PAUSE; }
    void set_rundenbeginn() { typ = RUNDENBEGINN; }
    void set_rundenende() { typ = RUNDENENDE; }
    void set_von(int minuten) { von = minuten; }
    void set_bis(int minuten) { bis = minuten; }

    // 1 when this event belongs after the other one: by absolute start, and
    // a break after a round end at the same minute, never the other way.
    int kommt_nach(const ZeitplanEreignis& andere) const;
};

// The events of the overall time plan in time order: every round's start,
// the end of every round of a double round robin and of the last round, and
// the breaks. There is room for all of them: 12 rounds with both events and
// 8 breaks.
struct ZeitplanEreignisse {
    static constexpr int MAX_EREIGNISSE = 32;

    std::array<ZeitplanEreignis, MAX_EREIGNISSE> ereignisse{};
    int anz = 0;

    // The sorted list of the tournament's time plan as it stands; empty
    // without a tournament.
    explicit ZeitplanEreignisse(const Turnier* t);

    void clear();
    // 1 when the event was appended, 0 when the list is full.
    int add(const ZeitplanEreignis& e);
    void add_rundenbeginn(const Turnier& t, int runde);
    void add_rundenende(const Turnier& t, int runde);
    // Break k, when both its start and its end are set. tag is the day
    // counter that runs over the breaks in their order; vorige is break
    // k - 1 as it was added, none when it was not.
    void add_pause(const Turnier& t, int k, int& tag, const ZeitplanEreignis* vorige);
    // Stable by absolute start, a round end before a break of the same minute.
    void sortieren();

    const ZeitplanEreignis& operator[](int i) const { return ereignisse[static_cast<std::size_t>(i)]; }
};
