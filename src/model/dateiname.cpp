#include "model/dateiname.h"

std::string dateiname_bestandteil(std::string_view text, std::size_t max_zeichen)
{
    std::string name(text.substr(0, max_zeichen));
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) c = '_';
    }
    return name;
}
