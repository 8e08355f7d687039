#pragma once

// The tournament files of tests/data/druck, read as the program opens them.

#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

inline std::unique_ptr<Turnier> druckfall_lesen(const std::string& name)
{
    std::ifstream in(std::string(QUARNEL_TESTDATEN) + "/druck/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto t = std::make_unique<Turnier>();
    Dateikopf kopf;
    EXPECT_EQ(turnierdatei_lesen(s.str(), *t, kopf).fehler, KEIN_FEHLER) << name;
    return t;
}
