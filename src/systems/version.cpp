#include "systems/version.h"

#include "model/ascii.h"

namespace {

constexpr int HAUPTVERSION = 4;
constexpr int NEBENVERSION = 0;
constexpr int VERSIONSNUMMER = 420;

} // namespace

std::string get_versionsnummer_text(int n)
{
    std::string text = ascii::zahl_text(n / 100);
    if (n % 100 != 0) text += "." + ascii::zahl_text(n % 100);
    return text;
}

std::string get_versionstext()
{
    return ascii::zahl_text(HAUPTVERSION) + "." + ascii::zahl_text(NEBENVERSION) + "." +
           get_versionsnummer_text(VERSIONSNUMMER);
}
