#pragma once

#include "model/rueckfragen.h"
#include "qtbasis/dialogdienste.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class QWidget;

// The active modal window a script answers: none while only a long print's
// progress window is up, which belongs to the job, not to the script.
QWidget* modales_fenster();

// Runs the script on the next modal window that opens (a dialog's exec() or
// a message box), from the event loop of that window. A window the script
// leaves open is rejected afterwards and fails the test, so no test hangs.
void bei_modalem_fenster(std::function<void(QWidget*)> skript);

// Lets posted events run, windows closed with deleteLater included.
void ereignisse_abarbeiten();

// The texts of the push buttons of a window, in their order on screen.
QStringList knopftexte(QWidget* fenster);
// Clicks the push button of the window with this text; fails when none.
void knopf_klicken(QWidget* fenster, const QString& text);

// The desktop's file choosers and the save question, answered from a script.
// A call the script does not answer fails the test.
class SkriptDialogdienste : public Dialogdienste {
public:
    std::deque<QString> oeffnen;    // paths to choose; an empty text cancels
    std::deque<QString> speichern;  // the same for saving
    std::deque<Antwort> antworten;  // answers to the save question
    std::vector<Nachricht> fragen;  // the save questions asked
    QStringList filter;             // the filters the choosers were given

    QString datei_zum_oeffnen(QWidget* eltern, const QString& titel, const QString& filter) override;
    QString datei_zum_speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                                const QString& filter) override;
    Antwort frage_ja_nein_abbrechen(QWidget* eltern, const Nachricht& n) override;
};

// Installs a SkriptDialogdienste for the lifetime of a test.
class DialogdiensteSkript {
public:
    SkriptDialogdienste d;
    DialogdiensteSkript() : scope_(d) {}

private:
    DialogdiensteScope scope_;
};
