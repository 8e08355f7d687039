#pragma once

#include "model/rueckfragen.h"

#include <QObject>

#include <vector>

// The message sink of painting. A box opened inside a paint would make the
// window paint again underneath it, so a message is kept until the paint or
// the printed page has finished and shown from the event loop then, through
// the target (the installed instance when none is given).
class NachgereichteMeldungen final : public Rueckfragen {
public:
    explicit NachgereichteMeldungen(Rueckfragen* ziel = nullptr) : ziel_(ziel) {}

    // Keeps the message; returns IDOK_WERT.
    int meldung(const Nachricht& n) override;
    // Painting asks nothing: a question here is answered no.
    bool frage_ja_nein(const Nachricht& n) override;
    bool frage_ok_abbrechen(const Nachricht& n) override;
    bool text_abfragen(const Nachricht& prompt, std::string& text, bool ohne_abbrechen) override;
    void beschaeftigt(bool an) override;

    // Shows the kept messages now, in their order.
    void nachreichen();
    std::size_t wartend() const { return warteschlange_.size(); }

private:
    Rueckfragen& ziel() const { return ziel_ ? *ziel_ : rueckfragen(); }

    Rueckfragen* ziel_;
    std::vector<Nachricht> warteschlange_;
    bool angestossen_ = false;
    QObject kontext_;  // the posted call dies with the sink
};
