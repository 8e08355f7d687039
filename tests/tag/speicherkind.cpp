/*
 * Child process for the interrupted-save test: waits for one stdin line, then keeps renaming team
 * 0 and saving.
 */
#include "tag/speicherkind.h"

#include "app/dokument.h"
#include "model/turnier.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

void speicherkind(const char* pfad)
{
    char zeile[16];
    if (!std::fgets(zeile, sizeof zeile, stdin)) std::_Exit(0);
    CTamberDoc d;
    const QString datei = QString::fromLocal8Bit(pfad);
    if (!d.OnOpenDocument(datei)) std::_Exit(2);
    for (int n = 1;; ++n) {
        d.get_turnier()->teams[0].set_name("Runde " + std::to_string(n));
        std::printf("speichere %d\n", n);
        // Flushed at once, so the parent reads each line before a kill.
        std::fflush(stdout);
        if (!d.OnSaveDocument(datei)) std::_Exit(3);
        std::printf("gespeichert %d\n", n);
        std::fflush(stdout);
    }
}
