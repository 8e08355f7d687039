#pragma once

#include "model/spielref.h"

#include <type_traits>

// The document's print request for one game, chosen in the view's context menu.
struct Druckauftrag {
    SpielRef spiel;
    int aktiv = 0;  // 1: the next print job prints this game's score sheet only

    void init()
    {
        spiel.init();
        aktiv = 0;
    }

    // 1 when there is no request.
    int is_inaktiv() const { return aktiv == 0 ? 1 : 0; }

    bool operator==(const Druckauftrag&) const = default;
};

static_assert(std::is_trivially_copyable_v<Druckauftrag>);
