#include "support/temp_verzeichnis.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempVerzeichnis::TempVerzeichnis()
{
    std::string muster = (std::filesystem::temp_directory_path() / "quarnel-test-XXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
    pfad_ = muster;
    vorher_ = std::filesystem::current_path();
    std::filesystem::current_path(pfad_);
}

TempVerzeichnis::~TempVerzeichnis()
{
    std::error_code ec;
    std::filesystem::current_path(vorher_, ec);
    std::filesystem::remove_all(pfad_, ec);
}

std::string datei_lesen(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void datei_schreiben(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}
