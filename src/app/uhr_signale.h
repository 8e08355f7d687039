#pragma once

#include "app/countdown.h"

#include <memory>

class QSoundEffect;

// The clock's two signals from the program's resources, played without
// waiting: a new signal first stops the one still sounding. Without an
// audio output the signals stay silent.
class Uhrsignale final : public Signalausgabe {
public:
    Uhrsignale();
    ~Uhrsignale() override;
    void signal(bool start) override;

private:
    std::unique_ptr<QSoundEffect> start_;
    std::unique_ptr<QSoundEffect> stop_;
};

// Makes the two generated WAVE files available at these resource paths.
void klaenge_einbinden();
inline constexpr const char* WAVE_START = ":/klaenge/ID_WAVE_START.wav";
inline constexpr const char* WAVE_STOP = ":/klaenge/ID_WAVE_STOP.wav";
