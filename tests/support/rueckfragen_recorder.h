#pragma once

#include "model/rueckfragen.h"

#include <deque>
#include <string>
#include <vector>

// Records every message and question in order and answers questions from a
// script. A question that the script does not answer fails the test.
class RueckfragenRecorder : public Rueckfragen {
public:
    enum class Art { Meldung, JaNein, OkAbbrechen, TextAbfrage, Beschaeftigt };

    struct Aufruf {
        Art art;
        Nachricht nachricht;
        bool an = false;  // for Beschaeftigt
    };

    struct Antwort {
        Art art;
        bool ja = false;
        std::string text;  // for TextAbfrage
    };

    // Scripted answers, taken in order.
    void antworte_ja_nein(bool ja) { skript_.push_back({Art::JaNein, ja, {}}); }
    void antworte_ok_abbrechen(bool ok) { skript_.push_back({Art::OkAbbrechen, ok, {}}); }
    void antworte_text(std::string text) { skript_.push_back({Art::TextAbfrage, true, std::move(text)}); }
    void antworte_text_abbrechen() { skript_.push_back({Art::TextAbfrage, false, {}}); }

    const std::vector<Aufruf>& aufrufe() const { return aufrufe_; }
    // Only messages and questions, without the busy-cursor calls.
    std::vector<Aufruf> dialoge() const;
    std::vector<int> ids() const;
    bool skript_leer() const { return skript_.empty(); }

    int meldung(const Nachricht& n) override;
    bool frage_ja_nein(const Nachricht& n) override;
    bool frage_ok_abbrechen(const Nachricht& n) override;
    bool text_abfragen(const Nachricht& prompt, std::string& text, bool ohne_abbrechen) override;
    void beschaeftigt(bool an) override;

private:
    bool naechste_antwort(Art art, const Nachricht& n, Antwort& a);

    std::vector<Aufruf> aufrufe_;
    std::deque<Antwort> skript_;
};

// Installs a recorder for the lifetime of a test.
class RecorderScope {
public:
    RueckfragenRecorder rec;
    RecorderScope() : scope_(rec) {}

private:
    RueckfragenScope scope_;
};
