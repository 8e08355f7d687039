#pragma once

#include <type_traits>

class Archiv;

// A court. It holds nothing; the tournament keeps one per court so that each
// court in use has its (empty) section in the file.
struct Feld {
    void init() {}
    void exit() {}

    // ">>Feld>>" followed directly by "<<Feld<<".
    void schreiben(Archiv& ar) const;
    // Called after ">>Feld>>"; skips every line up to "<<Feld<<" or the end of the input.
    void lesen(Archiv& ar);

    bool operator==(const Feld&) const = default;
};

static_assert(std::is_trivially_copyable_v<Feld>);
