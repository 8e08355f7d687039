#pragma once

#include "app/aenderung.h"

class CTamberView;
class QWidget;

// What a document knows of a view on it: the view is told what changed and
// asked to drop its selection, and its window carries the document's
// dialogs. The document holds its views only through this.
class Dokumentansicht {
public:
    // A change of the tournament; what the view does for which change is
    // said in app/aenderung.h.
    virtual void OnUpdate(Aenderungen was) = 0;
    // Drops the game the view's clicks and context menu selected.
    virtual void auswahl_zuruecksetzen() = 0;
    // The top-level window the view sits in.
    virtual QWidget* dialogfenster() const = 0;
    // The view as the program's windows know it.
    virtual CTamberView* als_view() = 0;

protected:
    ~Dokumentansicht() = default;
};
