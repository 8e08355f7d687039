#include "app/dokument.h"

#include "app/ansicht.h"
#include "app/qt_text.h"
#include "dialogs/dialogdienste.h"
#include "dialogs/new_dlg.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// A path as the messages name it.
std::string pfad_text(const QString& pfad) { return zu_cp1252(QDir::toNativeSeparators(pfad)); }

// The path of a file that exists, free of links and "..", so that one file
// has one name: the application finds an open document by it.
QString datei_pfad(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? info.absoluteFilePath() : kanonisch;
}

} // namespace

QString turnierdatei_filter() { return QStringLiteral("Dateityp Quarnel (*.qel);;Alle Dateien (*)"); }

CTamberDoc::CTamberDoc()
{
    auswahl.init();
    druckauftrag.init();
}

CTamberDoc::~CTamberDoc() = default;

bool CTamberDoc::OnNewDocument(QWidget* eltern)
{
    int fehler = KEIN_FEHLER;
    turnier_ = turnier_neu(fehler);
    if (!turnier_) return false;
    // The parameter dialog that follows the new-tournament dialog comes
    // later; until then the document opens right after it.
    if (NewDlg_ausfuehren(turnier_.get(), eltern) == 0) {
        meldung_mit_parametern(txt::TURNIER_NICHT_ANGELEGT);
        turnier_.reset();
        return false;
    }
    SetModifiedFlag(true);
    SetTitle(aus_cp1252(turnier_->get_titel()));
    return true;
}

bool CTamberDoc::OnOpenDocument(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        meldung_mit_parametern(txt::DATEI_NICHT_LESBAR, pfad_text(pfad).c_str());
        return false;
    }
    QByteArray inhalt = datei.readAll();
    datei.close();

    int fehler = KEIN_FEHLER;
    std::unique_ptr<Turnier> t = turnier_neu(fehler);
    if (!t) return false;
    Ladeergebnis r;
    fehler = ohne_speicherfehler([&] {
        r = turnierdatei_lesen(std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), *t,
                               dateikopf_);
    });
    if (fehler != KEIN_FEHLER) {
        meldung_mit_parametern(fehler);
        return false;
    }
    if (r.fehler != KEIN_FEHLER) {
        meldung_mit_parametern(r.fehler, pfad_text(pfad).c_str());
        return false;
    }
    if (r.unvollstaendig) meldung_mit_parametern(txt::DATEI_UNVOLLSTAENDIG, pfad_text(pfad).c_str());

    turnier_ = std::move(t);
    pfad_ = datei_pfad(pfad);
    geaendert_ = false;
    SetTitle(aus_cp1252(turnier_->get_titel()));
    return true;
}

bool CTamberDoc::OnSaveDocument(const QString& pfad)
{
    if (!turnier_) return false;
    std::string bytes;
    const int fehler = ohne_speicherfehler([&] { turnierdatei_schreiben(*turnier_, dateikopf_, bytes); });
    if (fehler != KEIN_FEHLER) {
        meldung_mit_parametern(fehler);
        return false;
    }
    QSaveFile datei(pfad);
    const bool ok = datei.open(QIODevice::WriteOnly) &&
                    datei.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                    datei.commit();
    if (!ok) {
        const std::string grund = zu_cp1252(datei.errorString());
        datei.cancelWriting();
        meldung_mit_parametern(txt::DATEI_NICHT_GESPEICHERT, pfad_text(pfad).c_str(), grund.c_str());
        return false;
    }
    // The title stays the tournament's, whatever the file is called now.
    pfad_ = datei_pfad(pfad);
    SetModifiedFlag(false);
    emit gespeichert(pfad_);
    return true;
}

bool CTamberDoc::speichern(QWidget* eltern)
{
    if (pfad_.isEmpty()) return speichern_unter(eltern);
    return OnSaveDocument(pfad_);
}

bool CTamberDoc::speichern_unter(QWidget* eltern)
{
    QString vorschlag = pfad_;
    if (vorschlag.isEmpty()) {
        QString name = titel_.isEmpty() ? QStringLiteral("Quarnel") : titel_;
        // One file-name component, whatever the tournament is called.
        for (QChar& c : name)
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) c = QLatin1Char('_');
        vorschlag = QDir::current().filePath(name + QStringLiteral(".qel"));
    }
    const QString pfad = dialogdienste().datei_zum_speichern(
        eltern, aus_cp1252(lade_text(txt::TITEL_SPEICHERN_UNTER)), vorschlag, turnierdatei_filter());
    if (pfad.isEmpty()) return false;
    return OnSaveDocument(pfad);
}

bool CTamberDoc::SaveModified(QWidget* eltern)
{
    if (!geaendert_) return true;
    const QString name = pfad_.isEmpty() ? titel_ : QFileInfo(pfad_).fileName();
    const std::string name_text = zu_cp1252(name);
    Nachricht n;
    n.id = txt::SPEICHERN_FRAGE;
    n.text = meldungstext(txt::SPEICHERN_FRAGE, name_text.c_str());
    n.parameter[0] = name_text;
    switch (dialogdienste().frage_ja_nein_abbrechen(eltern, n)) {
    case Dialogdienste::Antwort::Ja: return speichern(eltern);
    case Dialogdienste::Antwort::Nein: return true;
    case Dialogdienste::Antwort::Abbrechen: return false;
    }
    return false;
}

void CTamberDoc::SetModifiedFlag(bool an)
{
    if (geaendert_ == an) return;
    geaendert_ = an;
    emit geaendert();
}

void CTamberDoc::SetTitle(const QString& titel)
{
    titel_ = titel;
    emit geaendert();
}

void CTamberDoc::UpdateAllViews()
{
    for (CTamberView* v : views_) v->update();
}

void CTamberDoc::view_hinzufuegen(CTamberView* v)
{
    views_.push_back(v);
    emit geaendert();
}

void CTamberDoc::view_entfernen(CTamberView* v)
{
    const auto it = std::find(views_.begin(), views_.end(), v);
    if (it == views_.end()) return;
    views_.erase(it);
    if (views_.empty())
        emit letzte_ansicht_geschlossen();
    else
        emit geaendert();
}

bool CTamberDoc::befehl_status(int id, Befehlsstatus& st)
{
    switch (id) {
    case cmd::DATEI_SPEICHERN:
    case cmd::DATEI_SPEICHERN_UNTER:
        st = {hat_turnier(), false};
        return true;
    default:
        return false;
    }
}

void CTamberDoc::befehl_ausfuehren(int id)
{
    QWidget* eltern = views_.empty() ? nullptr : views_.front()->window();
    if (id == cmd::DATEI_SPEICHERN) speichern(eltern);
    if (id == cmd::DATEI_SPEICHERN_UNTER) speichern_unter(eltern);
}
