#pragma once

#include "model/speicher.h"
#include "model/turnier.h"

#include <memory>

// A fresh tournament on the heap; nullptr and fehler = txt::KEIN_SPEICHER
// when memory is short, else fehler = KEIN_FEHLER. Like every construction it
// reseeds the random generator.
std::unique_ptr<Turnier> turnier_neu(int& fehler);

// A heap copy of the tournament for a dialog or a trial build: a fresh record
// with the whole tournament copied over it. nullptr and txt::KEIN_SPEICHER
// when memory is short.
std::unique_ptr<Turnier> turnier_kopie(const Turnier& quelle, int& fehler);
