#include "app/letzte_dateien.h"

#include "app/einstellungsordner.h"
#include "model/dateiart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>

namespace {

const QString SCHLUESSEL = QStringLiteral("LetzteDateien");

Dateiart art(const QString& name) { return dateiart(QFile::encodeName(name).toStdString()); }

// The toolkit's save also locks the file through a second one beside it,
// which it reads when it finds it there.
bool sicher(const QString& datei)
{
    return art(datei) != Dateiart::andere && art(datei + QStringLiteral(".lock")) != Dateiart::andere;
}

} // namespace

LetzteDateien::LetzteDateien(std::unique_ptr<QSettings> einstellungen) : einstellungen_(std::move(einstellungen))
{
    if (einstellungen_) return;
    // Named by hand rather than left to the toolkit, which would read the
    // file (and the organisation's and the system's beside it) as it is made.
    const QString datei = qt_einstellungsdatei();
    if (sicher(datei)) einstellungen_ = std::make_unique<QSettings>(datei, QSettings::IniFormat);
}

LetzteDateien::~LetzteDateien() = default;

QStringList LetzteDateien::liste() const
{
    return einstellungen_ ? einstellungen_->value(SCHLUESSEL).toStringList() : speicher_;
}

void LetzteDateien::setzen(const QStringList& liste)
{
    if (einstellungen_ && !sicher(einstellungen_->fileName())) einstellungen_.reset();
    if (!einstellungen_) {
        speicher_ = liste;
        return;
    }
    einstellungen_->setValue(SCHLUESSEL, liste);
    einstellungen_->sync();
    // The toolkit would sync once more when its event comes, reading the file
    // again should it have changed: by then it may be a pipe.
    QCoreApplication::removePostedEvents(einstellungen_.get(), QEvent::UpdateRequest);
}
