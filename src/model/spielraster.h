#pragma once

#include "model/grenzen.h"
#include "model/rueint.h"

#include <array>
#include <cstddef>
#include <new>
#include <type_traits>

// A round's game grid, cell [slot][court], 200 x 50 cells (880 KB). A new
// grid and a cleared one hold cells as RuEint::init leaves them. The cells
// are written a row at a time rather than one by one, which is three times
// faster for a grid this size; building a record pays for twelve of them on
// every open, new file and trial.
class Spielraster {
public:
    using Zeile = std::array<RuEint, MAX_FELDER>;
    using Zeilen = std::array<Zeile, MAX_TERMINE>;

    // Not the cells' own initialisers, which would write them one by one:
    // the storage is begun as bytes (which creates the cells without
    // writing anything), then leeren() writes them a row at a time.
    Spielraster()
    {
        ::new (static_cast<void*>(&zeilen_)) std::byte[sizeof(Zeilen)];
        leeren();
    }
    Spielraster(const Spielraster&) = default;
    Spielraster& operator=(const Spielraster&) = default;
    ~Spielraster() = default;

    // Every cell as RuEint::init leaves it.
    void leeren();
    // The same for the first `termine` slots (at most all of them) alone.
    void leeren_bis(std::size_t termine);
    // leeren() for a grid in use, writing only the slots that hold anything
    // else: a round fills a few of its 200 slots, and reading the others is
    // cheaper than writing them again (the schedule builds clear every round).
    void leeren_wo_belegt();

    Zeile& operator[](std::size_t termin) { return zeilen_[termin]; }
    const Zeile& operator[](std::size_t termin) const { return zeilen_[termin]; }
    static constexpr std::size_t size() { return MAX_TERMINE; }
    Zeile* begin() { return zeilen_.data(); }
    Zeile* end() { return zeilen_.data() + MAX_TERMINE; }
    const Zeile* begin() const { return zeilen_.data(); }
    const Zeile* end() const { return zeilen_.data() + MAX_TERMINE; }

    bool operator==(const Spielraster& o) const { return zeilen_ == o.zeilen_; }

private:
    // In a union so that no constructor writes the cells before leeren().
    union {
        Zeilen zeilen_;
    };
};

static_assert(std::is_trivially_copyable_v<Spielraster>);
static_assert(sizeof(Spielraster) == sizeof(Spielraster::Zeilen));
