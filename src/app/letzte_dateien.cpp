#include "app/letzte_dateien.h"

#include "app/einstellungsordner.h"
#include "model/dateiart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>

#include <cerrno>

#include <sys/stat.h>

namespace {

const QString SCHLUESSEL = QStringLiteral("LetzteDateien");

Dateiart art(const QString& name) { return dateiart(QFile::encodeName(name).toStdString()); }

// The toolkit's save also locks the file through a second one beside it,
// which it reads when it finds it there. It makes that one only where no
// name is, a link to nothing included, and waits for ever for one it can
// neither make nor read: the lock may only be missing or a regular file.
bool sperre_sicher(const QString& sperre)
{
    struct stat st {};
    errno = 0;
    if (::lstat(QFile::encodeName(sperre).constData(), &st) == 0) return S_ISREG(st.st_mode);
    return errno == ENOENT;
}

bool sicher(const QString& datei)
{
    return art(datei) != Dateiart::andere && sperre_sicher(datei + QStringLiteral(".lock"));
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
