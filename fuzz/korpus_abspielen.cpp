// Replays a fuzz target's corpus without libFuzzer: every file of the folders
// (and every file) named on the command line goes once through
// LLVMFuzzerTestOneInput. Built with any compiler, run as an ordinary test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            dateien.push_back(p);
        } else {
            std::fprintf(stderr, "not found: %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(dateien.begin(), dateien.end());
    if (dateien.empty()) {
        std::fprintf(stderr, "empty corpus\n");
        return 1;
    }
    for (const auto& d : dateien) {
        std::ifstream f(d, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // A copy of exactly the input's size, so that the sanitizers see a
        // read past its end.
        std::vector<std::uint8_t> daten(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(daten.data(), daten.size());
    }
    std::printf("%zu inputs replayed\n", dateien.size());
    return 0;
}
