#include "app/nachgereichte_meldungen.h"

#include <QTimer>

int NachgereichteMeldungen::meldung(const Nachricht& n)
{
    warteschlange_.push_back(n);
    if (!angestossen_) {
        angestossen_ = true;
        QTimer::singleShot(0, &kontext_, [this] { nachreichen(); });
    }
    return IDOK_WERT;
}

bool NachgereichteMeldungen::frage_ja_nein(const Nachricht&) { return false; }

bool NachgereichteMeldungen::frage_ok_abbrechen(const Nachricht&) { return false; }

bool NachgereichteMeldungen::text_abfragen(const Nachricht&, std::string&, bool) { return false; }

void NachgereichteMeldungen::beschaeftigt(bool an) { ziel().beschaeftigt(an); }

void NachgereichteMeldungen::nachreichen()
{
    angestossen_ = false;
    // A box runs its own event loop: what a paint underneath it says waits
    // for the next round instead of joining this one.
    std::vector<Nachricht> jetzt;
    jetzt.swap(warteschlange_);
    for (const Nachricht& n : jetzt) ziel().meldung(n);
}
