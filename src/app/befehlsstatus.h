#pragma once

// Enabled and checked state of a command's items.
struct Befehlsstatus {
    bool aktiv = false;
    bool markiert = false;
};
