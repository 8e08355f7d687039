#include "app/countdown.h"

#include "model/font_parameter.h"

#include <chrono>

Countdown::Countdown(Zeitquelle jetzt, Signalausgabe* signale)
    : jetzt_(jetzt ? std::move(jetzt) : Zeitquelle(monotone_sekunden)), signale_(signale)
{
}

std::int64_t Countdown::monotone_sekunden()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

void Countdown::signal(bool start)
{
    if (signale_) signale_->signal(start);
}

int Countdown::starten(const Zeitdauer& dauer)
{
    zeitdauer_ = dauer;
    if (zeitdauer_.startsignal) signal(true);
    endzeit_ = jetzt_() + zeitdauer_sekunden(zeitdauer_.minuten, zeitdauer_.sekunden);
    const int alt = stufe_;
    stufe_ = 4;
    zustand_ = LAEUFT;
    stopsignal_gespielt_ = false;
    return alt;
}

Countdown::Takt Countdown::takt_beginnen()
{
    Takt t;
    if (im_takt_ || zustand_ == AUSZEIT) return t;
    im_takt_ = true;
    t.bearbeitet = true;
    t.alte_stufe = stufe_;
    t.neue_stufe = stufe_berechnen();
    if (t.stufe_geaendert()) {
        if (t.neue_stufe >= 1 && t.neue_stufe <= 3) zeichnung_sichtbar_ = true;
        stufe_ = t.neue_stufe;
    }
    if (stufe_ == 1 && !stopsignal_gespielt_ && restzeit() <= 0) {
        signal(false);
        stopsignal_gespielt_ = true;
    }
    return t;
}

void Countdown::timeout_starten()
{
    restzeit_ = restzeit();
    zustand_ = AUSZEIT;
}

void Countdown::timeout_beenden()
{
    if (zeitdauer_.startsignal) signal(true);
    zustand_ = LAEUFT;
    endzeit_ = jetzt_() + restzeit_;
}

int Countdown::abbrechen()
{
    const int alt = stufe_;
    stufe_ = 0;
    zustand_ = LEER;
    return alt;
}

std::int64_t Countdown::restzeit() const { return zustand_ == LAEUFT ? endzeit_ - jetzt_() : 0; }

int Countdown::stufe_berechnen() const
{
    if (zustand_ != LAEUFT) return 0;
    const std::int64_t r = restzeit();
    const FontParameter& fp = globale_fontparameter();
    // The first rule that holds decides, so levels edited by hand into the
    // wrong order still give one answer.
    if (r > fp.CountDownLevel1) return 4;
    if (r > fp.CountDownLevel2) return 3;
    if (r > 10) return 2;
    return 1;
}

Countdown::Anzeige Countdown::anzeige() const
{
    Anzeige a;
    const bool aktiv = zustand_ == LAEUFT || zustand_ == AUSZEIT;
    a.starten = !aktiv;
    a.timeout_starten = zustand_ == LAEUFT;
    a.timeout_beenden = zustand_ == AUSZEIT;
    a.abbrechen = aktiv;
    a.beschriftungen = aktiv;
    a.zahl = zustand_ != LEER && stufe_ >= 1 && stufe_ <= 3;
    return a;
}

std::string Countdown::zeit_text(std::int64_t sekunden)
{
    if (sekunden < 0) return "--------------";
    const auto zweistellig = [](std::int64_t v) {
        std::string s = std::to_string(v);
        return v < 10 ? "0" + s : s;
    };
    return zweistellig(sekunden / 3600) + ":" + zweistellig(sekunden % 3600 / 60) + ":" + zweistellig(sekunden % 60);
}

Zahlfarben zahl_farben(std::int64_t n, int stufe)
{
    const Rgb gelb = stufe == 1 ? Rgb{255, 255, 0} : Rgb{255, 255, 150};
    const Rgb rot = stufe == 1 ? Rgb{255, 80, 80} : Rgb{255, 130, 130};
    // Even and odd alternate every second, below zero too (-3 % 2 is -1).
    if (n % 2 == 0) return {gelb, rot};
    return {rot, gelb};
}

double zahl_schriftfaktor(std::int64_t n, int stufe)
{
    double f = stufe == 1 ? 0.4 : stufe == 2 ? 0.5 : 0.55;
    if (n >= 100) f *= 0.6;
    return f;
}

int zahl_schrift_zehntel(int box_hoehe, std::int64_t n, int stufe)
{
    return static_cast<int>(box_hoehe * 10 * zahl_schriftfaktor(n, stufe));
}
