#pragma once

// The one way the engine turns a shortage of memory into message 41523
// (txt::KEIN_SPEICHER): the step that allocates runs inside one of these, and
// its new, make_unique or container growth throws std::bad_alloc when memory
// runs short, instead of an allocation with std::nothrow or a catch of its own.

#include "model/fehler.h"
#include "model/text_ids.h"

#include <new>

// Runs f; a shortage of memory becomes the message "too little memory"
// instead of an exception. KEIN_FEHLER when f ran through.
template <class F>
[[nodiscard]] int ohne_speicherfehler(F&& f)
{
    try {
        f();
        return KEIN_FEHLER;
    } catch (const std::bad_alloc&) {
        return txt::KEIN_SPEICHER;
    }
}

// Runs f, which returns KEIN_FEHLER or a message id; its result, or
// txt::KEIN_SPEICHER when memory ran short on the way.
template <class F>
[[nodiscard]] int mit_speicherpruefung(F&& f)
{
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return txt::KEIN_SPEICHER;
    }
}
