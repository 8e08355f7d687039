#include "model/proto.h"

#include "model/ascii.h"
#include "model/dateiart.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

void schreiben(std::FILE* f, const std::string& s) { std::fwrite(s.data(), 1, s.size(), f); }

// Files are written in binary with explicit CR LF on every platform.
constexpr const char* ZEILENENDE = "\r\n";

void zeile(const std::string& s) { proto_zeile(s.c_str()); }

// The trace only ever is a regular file: a pipe under its name would stop
// the start until a reader came, and a device is nobody's trace.
std::FILE* proto_oeffnen_als(int flags, const char* modus)
{
    const int fd = gewoehnliche_datei_oeffnen(PROTO_DATEI, O_WRONLY | O_CREAT | flags);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, modus);
    if (!f) ::close(fd);
    return f;
}

} // namespace

void proto_loeschen()
{
    std::FILE* f = proto_oeffnen_als(O_TRUNC, "wb");
    if (!f) return;
    std::fclose(f);
    std::remove(PROTO_DATEI);
}

std::FILE* proto_oeffnen()
{
    std::FILE* f = proto_oeffnen_als(O_APPEND, "ab");
    if (!f) f = proto_oeffnen_als(O_TRUNC, "wb");
    return f;
}

void proto_zeile(const char* text)
{
    std::FILE* f = proto_oeffnen();
    if (!f) return;
    const std::size_t n = text ? strnlen(text, 1007) : 0;
    if (n) std::fwrite(text, 1, n, f);
    std::fputs(ZEILENENDE, f);
    std::fclose(f);
}

void proto_wert(const char* name, int wert) { zeile(std::string(name) + " = " + ascii::zahl_text(wert)); }

void proto_wert(const char* name, double wert)
{
    zeile(std::string(name) + " = " + ascii::kommazahl_text(wert, 5));
}

void proto_werte(const char* n1, int w1, const char* n2, int w2)
{
    zeile(std::string(n1) + " = " + ascii::zahl_text(w1) + ", " + n2 + " = " + ascii::zahl_text(w2));
}

void proto_werte(const char* n1, int w1, const char* n2, int w2, const char* n3, int w3)
{
    zeile(std::string(n1) + " = " + ascii::zahl_text(w1) + ", " + n2 + " = " + ascii::zahl_text(w2) +
          ", " + n3 + " = " + ascii::zahl_text(w3));
}

void proto_block(const char* text, int anzahl, char zeichen)
{
    anzahl = std::clamp(anzahl, 0, 200);
    const std::string linie(static_cast<std::size_t>(anzahl), zeichen);
    zeile(linie);
    proto_zeile(text);
    zeile(linie);
    // The text "\n" through proto_zeile: one line break of its own, then the line end.
    zeile("\n");
}

void proto_block_anfang(const char* text, int anzahl) { proto_block(text, anzahl, '>'); }
void proto_block_ende(const char* text, int anzahl) { proto_block(text, anzahl, '<'); }

void proto_banner_zeile(std::FILE* f, const char* text, int anzahl, int einzug, char zeichen)
{
    if (!f) return;
    anzahl = std::max(anzahl, 0);
    einzug = std::max(einzug, 0);
    const std::string linie(static_cast<std::size_t>(anzahl), zeichen);
    std::string s(static_cast<std::size_t>(einzug), ' ');
    s += linie + "  " + (text ? text : "") + "  " + linie + ZEILENENDE;
    schreiben(f, s);
}

void proto_banner_anfang(const char* text, int anzahl, int einzug)
{
    if (std::FILE* f = proto_oeffnen()) {
        proto_banner_zeile(f, text, anzahl, einzug, '>');
        std::fclose(f);
    }
}

void proto_banner_ende(const char* text, int anzahl, int einzug)
{
    if (std::FILE* f = proto_oeffnen()) {
        proto_banner_zeile(f, text, anzahl, einzug, '<');
        std::fclose(f);
    }
}

ProtoBereich::ProtoBereich(const char* text, int anzahl)
    : text_(text ? std::string(text, strnlen(text, 200)) : std::string()),
      anzahl_(anzahl < 0 || anzahl > 50 ? 0 : anzahl)
{
    const std::string linie(static_cast<std::size_t>(anzahl_), '>');
    zeile(linie + text_ + linie);
}

ProtoBereich::~ProtoBereich()
{
    const std::string linie(static_cast<std::size_t>(anzahl_), '<');
    zeile(linie + text_ + linie);
}
