/*
 * Hands out the local time from a clock function installed with uhr_setzen or, while none is
 * installed, from the system clock through localtime_r.
 */
#include "model/uhr.h"

#include <ctime>

namespace {

LokaleZeit systemzeit()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

UhrQuelle g_quelle = nullptr;

} // namespace

LokaleZeit lokale_zeit() { return g_quelle ? g_quelle() : systemzeit(); }

UhrQuelle uhr_setzen(UhrQuelle quelle)
{
    UhrQuelle vorher = g_quelle;
    g_quelle = quelle;
    return vorher;
}
