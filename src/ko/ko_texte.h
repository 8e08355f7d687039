#pragma once

#include <string>

// "Sieger #12" and "Verlierer #3": the side of a knock-out game that the
// winner or loser of game number nummer (index + 1) fills.
std::string sieger_text(int nummer);
std::string verlierer_text(int nummer);
