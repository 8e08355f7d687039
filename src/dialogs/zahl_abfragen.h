#pragma once

struct Nachricht;

// Asks for a whole number through the one-line input box (Cancel allowed),
// showing the initial value. 1 with the value in *wert when it lies within
// minimum..maximum; 0 after Cancel, and 0 after the message that names the
// range when it does not (the box is not shown again). The text is read like
// a dialog's number field: "abc" is 0, an overlong number saturates.
int zahl_abfragen(const Nachricht& prompt, int anfangswert, int minimum, int maximum, int* wert);
