#pragma once

// The tournaments the operations' tests start from: n teams named "T0",
// "T1", … on the courts, before or after File/New has built them.

#include "ablauf/turnier_anlegen.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline std::unique_ptr<Turnier> turnier_mit_teams(int modus, int n, int felder, const char* name = "")
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, name);
    t->turniersystem.Modus = modus;
    t->AnzTeams = n;
    t->AnzFelder = felder;
    for (int i = 0; i < n; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("T" + std::to_string(i));
        team.NrSeed = i + 1;
    }
    return t;
}

// Built as File/New builds it, with the system the automatic choice takes.
inline std::unique_ptr<Turnier> angelegtes_turnier(int modus, int n, int felder, const char* name = "")
{
    auto t = turnier_mit_teams(modus, n, felder, name);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    return t;
}
