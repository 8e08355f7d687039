#pragma once

#include "ablauf/operationen.h"
#include "app/befehlsstatus.h"
#include "model/spielref.h"
#include "printing/surface.h"

struct Dialogregister;
struct Turnier;

// The enable and check rules of the tournament window's commands, free of
// any widget: what the menus, the tool bar and the context menus show, and
// what each handler checks again before it runs.

// What a rule looks at: the document's tournament (null: none), the game the
// context menu was opened on (the document's selection), the game of the
// view's last click or menu (the view's selection) and the registered dialogs.
struct Befehlslage {
    const Turnier* turnier = nullptr;
    SpielRef dok_auswahl;
    SpielRef view_auswahl;
    const Dialogregister* dialoge = nullptr;
};

// The state of a command of the document or the view; false when the id is
// none of theirs.
bool befehlsregel(int id, const Befehlslage& lage, Befehlsstatus& st);

// The index of a round command ("Runde 1" .. "Runde 12"), 0..11; -1 for
// any other id.
int runden_index(int id);

// 1 when the rectangle is set (left >= 0 and left < right) and the point
// lies strictly inside it.
bool punkt_in_knopf(const Point& p, const Rect& r);
