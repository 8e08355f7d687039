#pragma once

#include <QString>

class QWidget;
struct Nachricht;

// The standard dialogs of the desktop that the program opens besides its own:
// the file choosers and the three-way question before a changed tournament is
// dropped. Installed like the engine's Rueckfragen, so tests can put a
// scripted stand-in in place of the desktop's dialogs.
class Dialogdienste {
public:
    enum class Antwort { Ja, Nein, Abbrechen };

    virtual ~Dialogdienste() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString datei_zum_oeffnen(QWidget* eltern, const QString& titel, const QString& filter) = 0;
    virtual QString datei_zum_speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                                        const QString& filter) = 0;
    // Yes, No or Cancel, with the caption "Quarnel".
    virtual Antwort frage_ja_nein_abbrechen(QWidget* eltern, const Nachricht& n) = 0;
};

// The installed instance; the desktop's dialogs when none is installed.
Dialogdienste& dialogdienste();
Dialogdienste* dialogdienste_setzen(Dialogdienste* d);

class DialogdiensteScope {
public:
    explicit DialogdiensteScope(Dialogdienste& d) : vorher_(dialogdienste_setzen(&d)) {}
    ~DialogdiensteScope() { dialogdienste_setzen(vorher_); }
    DialogdiensteScope(const DialogdiensteScope&) = delete;
    DialogdiensteScope& operator=(const DialogdiensteScope&) = delete;

private:
    Dialogdienste* vorher_;
};
