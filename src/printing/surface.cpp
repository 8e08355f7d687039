#include "printing/surface.h"

#include "model/fixtext.h"

void FontSpec::set_face(std::string_view name) { text_kopieren(face, name); }

std::string_view FontSpec::face_name() const { return text_von(face); }

bool FontSpec::operator==(const FontSpec& o) const
{
    return face_name() == o.face_name() && tenths == o.tenths && weight == o.weight && underline == o.underline &&
           fixedPitch == o.fixedPitch && charset == o.charset;
}

Font geraetefont()
{
    Font f;
    f.spec.set_face("System");
    f.spec.tenths = 100;
    f.deviceDefault = true;
    return f;
}

int font_em(int tenths, int dpi)
{
    // Integer arithmetic, so that an exact half rounds up on every machine;
    // a negative size stays below 1 and makes no font.
    const long long n = static_cast<long long>(tenths) * dpi;
    if (n <= 0) return n == 0 ? 0 : -1;
    return static_cast<int>((2 * n + 720) / 1440);
}
