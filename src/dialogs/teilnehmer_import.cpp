#include "dialogs/teilnehmer_import.h"

#include "model/ascii.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dialogdienste.h"
#include "qtbasis/qt_text.h"

#include <QFile>

#include <filesystem>

const char* const TEILNEHMER_DATEIFILTER = "Textdateien (*.txt);;Daten (*.dat);;Alle (*)";

TeilnehmerImport teilnehmerliste_importieren(QWidget* eltern, Turnier& kopie, Teilnehmerliste& liste)
{
    TeilnehmerImport e;
    const QString pfad = dialogdienste().datei_zum_oeffnen(eltern, aus_cp1252(lade_text(txt::TITEL_TEILNEHMERLISTE)),
                                                          QString::fromUtf8(TEILNEHMER_DATEIFILTER));
    if (pfad.isEmpty()) {
        e.fehler = txt::KEINE_TEILNEHMERDATEI;
        return e;
    }
    // The path is used whole: a path cut to a length would name another file.
    e = teilnehmerliste_importieren(std::filesystem::path(QFile::encodeName(pfad).toStdString()), kopie, liste);
    // Said before the counts: what was taken holds a '?' where the file had
    // a character a tournament cannot keep.
    if (e.ersetzt && e.fehler == KEIN_FEHLER) meldung_mit_parametern(txt::IMPORT_ZEICHEN_ERSETZT);
    if (e.teilnehmerformat == 0 && e.fehler == KEIN_FEHLER)
        meldung_mit_parametern(txt::NAMENSLISTE_GELADEN, ascii::zahl_text(kopie.AnzTeams).c_str());
    return e;
}
