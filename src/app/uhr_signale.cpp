#include "app/uhr_signale.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// Outside any namespace, as the resource initialiser needs.
void klaenge_einbinden() { Q_INIT_RESOURCE(klaenge); }

namespace {
std::unique_ptr<QSoundEffect> klang(const char* pfad)
{
    auto k = std::make_unique<QSoundEffect>();
    k->setSource(QUrl(QStringLiteral("qrc") + QString::fromLatin1(pfad)));
    return k;
}
} // namespace

Uhrsignale::Uhrsignale()
{
    klaenge_einbinden();
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    start_ = klang(WAVE_START);
    stop_ = klang(WAVE_STOP);
}

Uhrsignale::~Uhrsignale() = default;

void Uhrsignale::signal(bool start)
{
    if (!start_ || !stop_) return;
    QSoundEffect* spielen = start ? start_.get() : stop_.get();
    QSoundEffect* anhalten = start ? stop_.get() : start_.get();
    anhalten->stop();
    spielen->stop();
    spielen->play();
}
