#pragma once

#include <array>
#include <string>

// The only way the engine talks to the user: messages, questions, a text
// prompt and the busy cursor. The Qt layer installs its implementation; tests
// install a recorder with scripted answers. All texts are Windows-1252 bytes.

// One message or question as the user sees it.
struct Nachricht {
    int id = 0;                              // string-table id; 0 when the text has none
    std::array<std::string, 4> parameter{};  // the values put into %0..%3
    std::string text;                        // the final text, placeholders filled
};

class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;
    // OK box without icon; returns the box's result (1 for OK).
    virtual int meldung(const Nachricht& n) = 0;
    // true for "Ja".
    virtual bool frage_ja_nein(const Nachricht& n) = 0;
    // true for "OK".
    virtual bool frage_ok_abbrechen(const Nachricht& n) = 0;
    // One-line input with the initial text selected. true and the entered
    // text (at most 255 characters) after OK; false leaves text as it was.
    // With ohne_abbrechen the prompt offers no Cancel.
    virtual bool text_abfragen(const Nachricht& prompt, std::string& text, bool ohne_abbrechen) = 0;
    // Busy cursor on or off.
    virtual void beschaeftigt(bool an) = 0;
};

inline constexpr int IDOK_WERT = 1;
inline constexpr std::size_t TEXT_ABFRAGE_MAX = 255;

// The installed instance. Without one, a silent default shows nothing and
// answers every question with no / cancel.
Rueckfragen& rueckfragen();

// Installs r (nullptr: the silent default) and returns the previous one.
Rueckfragen* rueckfragen_setzen(Rueckfragen* r);

// Installs an instance for the lifetime of the scope.
class RueckfragenScope {
public:
    explicit RueckfragenScope(Rueckfragen& r) : vorher_(rueckfragen_setzen(&r)) {}
    ~RueckfragenScope() { rueckfragen_setzen(vorher_); }
    RueckfragenScope(const RueckfragenScope&) = delete;
    RueckfragenScope& operator=(const RueckfragenScope&) = delete;

private:
    Rueckfragen* vorher_;
};

// Busy cursor for the lifetime of the scope.
class Beschaeftigt {
public:
    Beschaeftigt() { rueckfragen().beschaeftigt(true); }
    ~Beschaeftigt() { rueckfragen().beschaeftigt(false); }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;
};

// A prompt without a string-table id, e.g. a question built from other texts.
Nachricht nachricht_ohne_id(std::string text);
