#include "model/rueckfragen.h"

namespace {

class StilleRueckfragen final : public Rueckfragen {
public:
    int meldung(const Nachricht&) override { return IDOK_WERT; }
    bool frage_ja_nein(const Nachricht&) override { return false; }
    bool frage_ok_abbrechen(const Nachricht&) override { return false; }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}
};

StilleRueckfragen g_still;
Rueckfragen* g_aktiv = nullptr;

} // namespace

Rueckfragen& rueckfragen() { return g_aktiv ? *g_aktiv : g_still; }

Rueckfragen* rueckfragen_setzen(Rueckfragen* r)
{
    Rueckfragen* vorher = g_aktiv;
    g_aktiv = r;
    return vorher;
}

Nachricht nachricht_ohne_id(std::string text)
{
    Nachricht n;
    n.text = std::move(text);
    return n;
}
