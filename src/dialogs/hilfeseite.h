#pragma once

#include <initializer_list>

class QDialog;

// A static help page: group boxes of plain text, then "OK" (its Cancel
// button is there but hidden and off). Texts are UTF-8.
struct Hilfeabschnitt {
    const char* titel;
    const char* text;
};

void hilfeseite_bauen(QDialog* dlg, const char* titel, std::initializer_list<Hilfeabschnitt> abschnitte,
                      int breite, int hoehe);
