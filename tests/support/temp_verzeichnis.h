#pragma once

#include <filesystem>
#include <string>

// A fresh folder that becomes the working directory for the lifetime of the
// object; the old working directory comes back and the folder is removed.
class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
    std::filesystem::path vorher_;
};

// The whole content of a file as bytes; empty when it cannot be read.
std::string datei_lesen(const std::filesystem::path& p);
void datei_schreiben(const std::filesystem::path& p, const std::string& bytes);
