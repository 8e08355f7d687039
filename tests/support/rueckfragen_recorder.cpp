#include "support/rueckfragen_recorder.h"

#include "model/cp1252.h"

#include <gtest/gtest.h>

namespace {
const char* art_name(RueckfragenRecorder::Art a)
{
    switch (a) {
    case RueckfragenRecorder::Art::Meldung: return "Meldung";
    case RueckfragenRecorder::Art::JaNein: return "Ja/Nein";
    case RueckfragenRecorder::Art::OkAbbrechen: return "OK/Abbrechen";
    case RueckfragenRecorder::Art::TextAbfrage: return "Textabfrage";
    case RueckfragenRecorder::Art::Beschaeftigt: return "Beschaeftigt";
    }
    return "?";
}
} // namespace

std::vector<RueckfragenRecorder::Aufruf> RueckfragenRecorder::dialoge() const
{
    std::vector<Aufruf> d;
    for (const auto& a : aufrufe_)
        if (a.art != Art::Beschaeftigt) d.push_back(a);
    return d;
}

std::vector<int> RueckfragenRecorder::ids() const
{
    std::vector<int> v;
    for (const auto& a : dialoge()) v.push_back(a.nachricht.id);
    return v;
}

bool RueckfragenRecorder::naechste_antwort(Art art, const Nachricht& n, Antwort& a)
{
    if (skript_.empty() || skript_.front().art != art) {
        ADD_FAILURE() << "unscripted " << art_name(art) << " (id " << n.id
                      << "): " << cp1252::zu_utf8(n.text);
        return false;
    }
    a = skript_.front();
    skript_.pop_front();
    return true;
}

int RueckfragenRecorder::meldung(const Nachricht& n)
{
    aufrufe_.push_back({Art::Meldung, n});
    return IDOK_WERT;
}

bool RueckfragenRecorder::frage_ja_nein(const Nachricht& n)
{
    aufrufe_.push_back({Art::JaNein, n});
    Antwort a;
    return naechste_antwort(Art::JaNein, n, a) && a.ja;
}

bool RueckfragenRecorder::frage_ok_abbrechen(const Nachricht& n)
{
    aufrufe_.push_back({Art::OkAbbrechen, n});
    Antwort a;
    return naechste_antwort(Art::OkAbbrechen, n, a) && a.ja;
}

bool RueckfragenRecorder::text_abfragen(const Nachricht& prompt, std::string& text, bool)
{
    aufrufe_.push_back({Art::TextAbfrage, prompt});
    Antwort a;
    if (!naechste_antwort(Art::TextAbfrage, prompt, a) || !a.ja) return false;
    text = a.text.substr(0, TEXT_ABFRAGE_MAX);
    return true;
}

void RueckfragenRecorder::beschaeftigt(bool an)
{
    Aufruf a{Art::Beschaeftigt, {}};
    a.an = an;
    aufrufe_.push_back(a);
}
