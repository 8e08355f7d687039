#pragma once

#include "model/datei_ersetzen.h"

// While it lives, the older file a replace lets go of is closed by the next
// replace, never by a thread of its own: a release still pending, as when
// its thread was slow to run. Afterwards every release is done.
class FreigabenAnhalten {
public:
    FreigabenAnhalten() { freigaben_nebenher(false); }
    ~FreigabenAnhalten()
    {
        freigaben_nebenher(true);
        freigaben_abwarten();
    }
    FreigabenAnhalten(const FreigabenAnhalten&) = delete;
    FreigabenAnhalten& operator=(const FreigabenAnhalten&) = delete;
};
