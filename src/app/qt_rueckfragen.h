#pragma once

#include "model/rueckfragen.h"

class QWidget;

// How the engine speaks to the user on the desktop: message boxes with the
// caption "Quarnel" and German buttons, the input box, the wait cursor. The
// engine's Windows-1252 texts are converted here.
class QtRueckfragen final : public Rueckfragen {
public:
    // Message boxes are centred on the window the eltern function names at
    // the time (the main window), or stand alone when it gives none.
    using ElternFunktion = QWidget* (*)();
    explicit QtRueckfragen(ElternFunktion eltern = nullptr) : eltern_(eltern) {}
    ~QtRueckfragen() override;

    int meldung(const Nachricht& n) override;
    bool frage_ja_nein(const Nachricht& n) override;
    bool frage_ok_abbrechen(const Nachricht& n) override;
    bool text_abfragen(const Nachricht& prompt, std::string& text, bool ohne_abbrechen) override;
    void beschaeftigt(bool an) override;

private:
    QWidget* eltern() const;

    ElternFunktion eltern_;
    int wartecursor_ = 0;  // nesting depth of beschaeftigt(true)
};
