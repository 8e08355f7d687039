#include "app/dokument.h"

#include "ablauf/operationen.h"
#include "app/dialogregister.h"
#include "dialogs/new_dlg.h"
#include "exchange/html_export_optionen.h"
#include "model/datei_ersetzen.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dialogdienste.h"
#include "qtbasis/dlg_werte.h"
#include "qtbasis/qt_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path as the messages name it.
std::string pfad_text(const QString& pfad) { return zu_cp1252(QDir::toNativeSeparators(pfad)); }

// Writes atomically what `inhalt` puts together and hands, piece by piece,
// to the sink it is given; empty on success, else the reason in German (or
// just not empty when `inhalt` failed for a reason of its own, which its
// caller knows). The safe replace every writer of the program uses: a crash
// leaves the old file and, only in the moment between naming the complete
// copy and the rename (or where the file system has no unnamed files), a
// temporary file of its own name pattern, which the next write into the
// folder removes.
std::string datei_schreiben(const QString& pfad, const std::function<bool(const Archiv::Abfluss&)>& inhalt)
{
    const std::filesystem::path ort(QFile::encodeName(pfad).toStdString());
    Dateiersatz datei(ort);
    // The pieces are large: straight to the system, each write's error
    // with it, and nothing left in a buffer when the disk is pushed below.
    if (std::FILE* f = datei.datei()) std::setvbuf(f, nullptr, _IONBF, 0);
    // Every piece is counted, also after a failed write: a full disk is
    // recognised by what the whole file needs.
    std::uintmax_t gesamt = 0;
#ifdef __linux__
    // The disk starts on each full piece while the next is put together, so
    // the closing sync waits for the last piece only; a file of one piece
    // is left to that sync alone.
    std::uintmax_t angestossen = 0;
    const auto anstossen = [&] {
        std::FILE* f = datei.datei();
        if (!f || datei.fehler() != 0 || gesamt <= angestossen) return;
        ::sync_file_range(::fileno(f), static_cast<off64_t>(angestossen), static_cast<off64_t>(gesamt - angestossen),
                          SYNC_FILE_RANGE_WRITE);
        angestossen = gesamt;
    };
#else
    const auto anstossen = [] {};
#endif
    const Archiv::Abfluss abfluss = [&](std::string_view teil) {
        anstossen();
        gesamt += teil.size();
        return datei.schreiben(teil);
    };
    const bool zusammengestellt = inhalt(abfluss);
    int err = datei.fehler();
    if (zusammengestellt && err == 0) err = datei.abschliessen();
    if (err == 0) {
        // `inhalt` failed on its own (memory ran short): its caller has the
        // message, and making a text now could run short again.
        return zusammengestellt ? std::string() : std::string("-");
    }
    return schreibfehler_grund(ort, err, gesamt);
}

// The whole file, read piece by piece so that a file without a size (a
// pipe, a device) also stops once it holds more than any tournament file can;
// what it read then is one byte over the limit. false on a read error.
bool datei_einlesen(QFile& datei, std::string& inhalt)
{
    constexpr std::size_t STUECK = std::size_t{1} << 20;
    const std::size_t grenze = static_cast<std::size_t>(TURNIERDATEI_HOECHSTGROESSE) + 1;
    if (!datei.isSequential()) inhalt.reserve(std::min(static_cast<std::size_t>(datei.size()) + 1, grenze));
    while (inhalt.size() < grenze) {
        const std::size_t alt = inhalt.size();
        // Within what was reserved while it lasts: a read past the file's
        // end that asked for a whole piece more would make the string
        // double its storage, 26 MB for a file of 13 MB.
        std::size_t stueck = std::min(STUECK, grenze - alt);
        if (inhalt.capacity() > alt) stueck = std::min(stueck, inhalt.capacity() - alt);
        inhalt.resize(alt + stueck);
        const qint64 n = datei.read(inhalt.data() + alt, static_cast<qint64>(inhalt.size() - alt));
        if (n < 0) return false;
        inhalt.resize(alt + static_cast<std::size_t>(n));
        if (n == 0) break;
    }
    return true;
}

} // namespace

QString turnierdatei_filter() { return QStringLiteral("Dateityp Quarnel (*.qel);;Alle Dateien (*)"); }

QString datei_pfad(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? info.absoluteFilePath() : kanonisch;
}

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
    if (NewDlg_ausfuehren(turnier_.get(), eltern) == 0) {
        meldung_mit_parametern(txt::TURNIER_NICHT_ANGELEGT);
        turnier_.reset();
        return false;
    }
    // The parameters follow on the same tournament; cancelling them keeps
    // it as the new-tournament dialog left it.
    if (dialogregister().TSDlg_ausfuehren)
        static_cast<void>(dialogregister().TSDlg_ausfuehren(turnier_.get(), eltern));
    SetModifiedFlag(true);
    SetTitle(aus_cp1252(turnier_->get_titel()));
    return true;
}

bool CTamberDoc::OnOpenDocument(const QString& pfad)
{
    const std::string name = pfad_text(pfad);
    const std::string grenze = std::to_string(TURNIERDATEI_HOECHSTGROESSE_MB);
    // Opened without waiting and looked at before a byte is read: a named
    // pipe without a writer would block opening and reading for ever, and
    // only a plain file can be a tournament file.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat art {};
    if (fd < 0 || ::fstat(fd, &art) != 0 || S_ISDIR(art.st_mode)) {
        if (fd >= 0) ::close(fd);
        meldung_mit_parametern(txt::DATEI_NICHT_LESBAR, name.c_str());
        return false;
    }
    if (!S_ISREG(art.st_mode)) {
        ::close(fd);
        meldung_mit_parametern(txt::KEINE_TURNIERDATEI, name.c_str());
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        meldung_mit_parametern(txt::DATEI_NICHT_LESBAR, name.c_str());
        return false;
    }
    // Refused before a byte is read: a file larger than any tournament was
    // picked by mistake.
    if (!datei.isSequential() && static_cast<std::uintmax_t>(datei.size()) > TURNIERDATEI_HOECHSTGROESSE) {
        meldung_mit_parametern(txt::DATEI_ZU_GROSS, name.c_str(), grenze.c_str());
        return false;
    }

    // Reading, the record and parsing: a shortage of memory anywhere is a
    // message, and the other open tournaments live on.
    std::unique_ptr<Turnier> t;
    Dateikopf kopf;
    Ladeergebnis r;
    const int fehler = ohne_speicherfehler([&] {
        std::string inhalt;
        if (!datei_einlesen(datei, inhalt)) {
            r.fehler = txt::DATEI_NICHT_LESBAR;
            return;
        }
        t = std::make_unique<Turnier>();
        r = turnierdatei_lesen(std::move(inhalt), *t, kopf, true);  // t is new
    });
    datei.close();
    if (fehler != KEIN_FEHLER) {
        meldung_mit_parametern(fehler);
        return false;
    }
    if (r.fehler != KEIN_FEHLER) {
        meldung_mit_parametern(r.fehler, name.c_str(), grenze.c_str());
        return false;
    }
    if (r.unvollstaendig) meldung_mit_parametern(txt::DATEI_UNVOLLSTAENDIG, name.c_str());

    turnier_ = std::move(t);
    dateikopf_ = kopf;
    pfad_ = datei_pfad(pfad);
    geaendert_ = false;
    SetTitle(aus_cp1252(turnier_->get_titel()));
    return true;
}

bool CTamberDoc::OnSaveDocument(const QString& pfad)
{
    if (!turnier_) return false;
    // The file is written while it is put together, through a buffer of
    // one piece: a buffer of the whole file would be 13 MB for a big
    // tournament, and the disk would wait until the last line was made.
    constexpr std::size_t STUECK = std::size_t{1} << 20;
    int fehler = KEIN_FEHLER;
    const std::string grund = datei_schreiben(pfad, [&](const Archiv::Abfluss& abfluss) {
        bool geschrieben = false;
        fehler = ohne_speicherfehler(
            [&] { geschrieben = turnierdatei_schreiben(*turnier_, dateikopf_, abfluss, STUECK); });
        return fehler == KEIN_FEHLER && geschrieben;
    });
    if (fehler != KEIN_FEHLER) {
        meldung_mit_parametern(fehler);
        return false;
    }
    if (!grund.empty()) {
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

void CTamberDoc::UpdateAllViews(Aenderungen was)
{
    for (Dokumentansicht* v : views_) v->OnUpdate(was);
}

std::vector<CTamberView*> CTamberDoc::views() const
{
    std::vector<CTamberView*> liste;
    liste.reserve(views_.size());
    for (Dokumentansicht* v : views_) liste.push_back(v->als_view());
    return liste;
}

void CTamberDoc::view_hinzufuegen(Dokumentansicht* v)
{
    views_.push_back(v);
    emit geaendert();
}

void CTamberDoc::view_entfernen(Dokumentansicht* v)
{
    const auto it = std::find(views_.begin(), views_.end(), v);
    if (it == views_.end()) return;
    views_.erase(it);
    if (views_.empty())
        emit letzte_ansicht_geschlossen();
    else
        emit geaendert();
}

QWidget* CTamberDoc::dialog_eltern() const { return views_.empty() ? nullptr : views_.front()->dialogfenster(); }

void CTamberDoc::geaendert_durch(Aenderungen was)
{
    UpdateAllViews(was);
    SetModifiedFlag(true);
}

void CTamberDoc::namen_bearbeiten()
{
    if (!turnier_ || !dialogregister().TNDlg_ausfuehren) return;
    if (!dialogregister().TNDlg_ausfuehren(turnier_.get(), dialog_eltern())) return;
    geaendert_durch(Aenderung::Spielplan | Aenderung::Titel);
    SetTitle(aus_cp1252(turnier_->get_titel()));
}

void CTamberDoc::zeitplan_bearbeiten()
{
    if (!turnier_ || !dialogregister().ZeitPl_ausfuehren) return;
    if (!dialogregister().ZeitPl_ausfuehren(&turnier_->zeit, *turnier_, dialog_eltern())) return;
    zeitplan_uebernehmen(*turnier_);
    geaendert_durch(Aenderung::Spielplan);
}

void CTamberDoc::verzoegerung_eingeben()
{
    if (!turnier_ || !dialogregister().zahl_abfragen) return;
    Nachricht prompt;
    prompt.id = txt::VERZOEGERUNG_FRAGE;
    prompt.text = lade_text(txt::VERZOEGERUNG_FRAGE);
    int minuten = 0;
    if (!dialogregister().zahl_abfragen(prompt, turnier_->zeit.Verzoegerung, -999, 999, &minuten)) return;
    verzoegerung_setzen(*turnier_, minuten);
    geaendert_durch(Aenderung::Spielplan);
}

void CTamberDoc::setzliste_bearbeiten()
{
    if (!turnier_ || !dialogregister().SetzlisteDlg_ausfuehren) return;
    if (!dialogregister().SetzlisteDlg_ausfuehren(turnier_.get(), dialog_eltern())) return;
    geaendert_durch(Aenderung::Spielplan);
}

void CTamberDoc::turnierhilfe()
{
    const Dialogregister& r = dialogregister();
    if (turnier_) {
        if (r.TreeDlg_ausfuehren) r.TreeDlg_ausfuehren(turnier_.get(), 1, dialog_eltern());
    } else if (r.TSHlpDlg) {
        r.TSHlpDlg(dialog_eltern());
    }
}

Befehlslage CTamberDoc::befehlslage() const
{
    Befehlslage l;
    l.turnier = turnier_.get();
    l.dok_auswahl = auswahl;
    l.dialoge = &dialogregister();
    return l;
}

std::string CTamberDoc::ablageordner() const
{
    const QString ordner = pfad_.isEmpty() ? QDir::currentPath() : QFileInfo(pfad_).absolutePath();
    return QFile::encodeName(ordner).toStdString();
}

void CTamberDoc::runde_waehlen(int n)
{
    if (!turnier_ || !runde_zeigen(*turnier_, n)) return;
    geaendert_durch(Aenderung::Darstellung);
}

void CTamberDoc::fenstermodus_waehlen(int id)
{
    Befehlsstatus st;
    if (!turnier_ || !befehlsregel(id, befehlslage(), st) || !st.aktiv) return;
    Turnier& t = *turnier_;
    switch (id) {
    case cmd::SPIELPLAN_MEHRSPALTIG: ansicht_zeigen(t, FENSTER_SPIELPLAN, 0); break;
    case cmd::SPIELPLAN_EINSPALTIG: ansicht_zeigen(t, FENSTER_SPIELPLAN, 1); break;
    case cmd::SPIELPLAN: ansicht_zeigen(t, FENSTER_SPIELPLAN); break;
    case cmd::GRUPPENEINTEILUNG: ansicht_zeigen(t, FENSTER_GRUPPENEINTEILUNG); break;
    case cmd::TABELLEN: ansicht_zeigen(t, FENSTER_TABELLEN); break;
    case cmd::SPIELERGEBNISSE: ansicht_zeigen(t, FENSTER_SPIELERGEBNISSE); break;
    case cmd::ENDSTAND: ansicht_zeigen(t, FENSTER_ENDSTAND); break;
    case cmd::TURNIERMODUS: ansicht_zeigen(t, FENSTER_TURNIERMODUS); break;
    default: return;
    }
    geaendert_durch(Aenderung::Darstellung);
}

void CTamberDoc::ergebniseingabe_beginnen()
{
    if (!turnier_ || !vor_ergebniseingabe(*turnier_)) return;
    if (!frage_ja_nein_mit_parametern(txt::FRAGE_ERGEBNISEINGABE_BEGINNEN)) return;
    ::ergebniseingabe_beginnen(*turnier_);
    geaendert_durch(Aenderung::Ergebnisse | Aenderung::Darstellung);
}

void CTamberDoc::runde_beenden()
{
    if (!turnier_ || !runde_beenden_anbieten(*turnier_)) return;
    if (!frage_ja_nein_mit_parametern(txt::FRAGE_RUNDE_BEENDEN)) return;
    // The backup goes beside the tournament file under a name of its own:
    // never into whatever directory the desktop started the program in, and
    // never over the open file itself.
    const std::string datei = pfad_.isEmpty() ? std::string() : QFile::encodeName(pfad_).toStdString();
    runde_beenden_mit_sicherung(*turnier_, ablageordner(), datei);
    geaendert_durch(Aenderung::Ergebnisse | Aenderung::Spielplan);
}

void CTamberDoc::auswahl_aller_views_zuruecksetzen()
{
    for (Dokumentansicht* v : views_) v->auswahl_zuruecksetzen();
}

bool CTamberDoc::kann_spiel_auf_freies_feld() const
{
    return turnier_ && ::kann_spiel_auf_freies_feld(*turnier_, auswahl);
}

void CTamberDoc::spiel_termin_tauschen(bool vorher)
{
    const int r = turnier_ ? ::spiel_termin_tauschen(*turnier_, auswahl, vorher) : NICHTS_GEAENDERT;
    // A refused swap still redraws, as a swap does.
    if (r != KEIN_FEHLER && r != NICHTS_GEAENDERT) meldung_mit_parametern(r);
    auswahl_aller_views_zuruecksetzen();
    if (r != NICHTS_GEAENDERT) geaendert_durch(Aenderung::Spielplan);
}

int CTamberDoc::druckparameter_bearbeiten(bool neu_zeichnen, bool layout)
{
    const Dialogregister& reg = dialogregister();
    const auto& dlg = layout ? reg.kq_layout_dlg_ausfuehren : reg.kq_print_dlg_ausfuehren;
    if (!dlg) return 0;
    auto dp = std::make_unique<Druckparameter>();
    dp->init();
    if (turnier_) *dp = turnier_->druckparameter;
    if (!dlg(turnier_.get(), dp.get(), dialog_eltern()) || !turnier_) return 0;
    SetModifiedFlag(true);
    turnier_->druckparameter = *dp;
    if (neu_zeichnen) UpdateAllViews(Aenderung::Darstellung);
    return 1;
}

void CTamberDoc::turnierparameter_bearbeiten()
{
    if (!turnier_ || !vor_ergebniseingabe(*turnier_) || !dialogregister().TSDlg_ausfuehren) return;
    if (!dialogregister().TSDlg_ausfuehren(turnier_.get(), dialog_eltern())) return;
    SetTitle(aus_cp1252(turnier_->get_titel()));
    geaendert_durch(Aenderung::Spielplan | Aenderung::Titel);
}

void CTamberDoc::spielwertung_bearbeiten()
{
    if (!turnier_ || !spielwertung_angeboten(*turnier_) || !dialogregister().sppdlg_ausfuehren) return;
    const bool nur_lesen = !vor_ergebniseingabe(*turnier_);
    if (nur_lesen) meldung_mit_parametern(txt::WERTE_NUR_LESEN);
    if (!dialogregister().sppdlg_ausfuehren(turnier_.get(), nur_lesen, dialog_eltern())) return;
    UpdateAllViews(Aenderung::Ergebnisse);
    if (!nur_lesen) SetModifiedFlag(true);
}

void CTamberDoc::html_exportieren()
{
    if (!turnier_ || !dialogregister().htmlex_dlg_ausfuehren) return;
    const Turnier& t = *turnier_;
    if (const int r = html_export_pruefen(t); r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    HtmlExportOptionen optionen;
    if (!dialogregister().htmlex_dlg_ausfuehren(t, &optionen, dialog_eltern())) return;
    std::string name;
    exportmeldung(als_html_exportieren(t, ablageordner(), optionen, name), name);
}

void exportmeldung(int ergebnis, const std::string& name)
{
    if (ergebnis != KEIN_FEHLER && ergebnis != txt::EXPORT_NICHT_GESPEICHERT) {
        meldung_mit_parametern(ergebnis);
        return;
    }
    Nachricht n;
    n.id = ergebnis == KEIN_FEHLER ? txt::EXPORT_GESPEICHERT : txt::EXPORT_NICHT_GESPEICHERT;
    n.parameter[0] = name;
    n.text = texte_einsetzen(meldungstext(n.id), {name});
    rueckfragen().meldung(n);
}

std::span<const Befehlseintrag<CTamberDoc>> CTamberDoc::befehlstabelle()
{
    using D = CTamberDoc;
    const auto regel = [](const D& d, int id) {
        Befehlsstatus st;
        befehlsregel(id, d.befehlslage(), st);
        return st;
    };
    const auto mit_turnier = [](const D& d, int) { return Befehlsstatus{d.hat_turnier(), false}; };
    const auto runde = [](D& d, int id) { d.runde_waehlen(runden_index(id) + 1); };
    const auto modus = [](D& d, int id) { d.fenstermodus_waehlen(id); };
    static const Befehlseintrag<D> tabelle[] = {
        {cmd::DATEI_SPEICHERN, mit_turnier, [](D& d, int) { d.speichern(d.dialog_eltern()); }},
        {cmd::DATEI_SPEICHERN_UNTER, mit_turnier, [](D& d, int) { d.speichern_unter(d.dialog_eltern()); }},
        {cmd::SPIELPLAN_MEHRSPALTIG, regel, modus},
        {cmd::SPIELPLAN_EINSPALTIG, regel, modus},
        {cmd::SPIELPLAN, regel, modus},
        {cmd::GRUPPENEINTEILUNG, regel, modus},
        {cmd::TABELLEN, regel, modus},
        {cmd::SPIELERGEBNISSE, regel, modus},
        {cmd::ENDSTAND, regel, modus},
        {cmd::TURNIERMODUS, regel, modus},
        {cmd::RUNDE_1, regel, runde},
        {cmd::RUNDE_2, regel, runde},
        {cmd::RUNDE_3, regel, runde},
        {cmd::RUNDE_4, regel, runde},
        {cmd::RUNDE_5, regel, runde},
        {cmd::RUNDE_6, regel, runde},
        {cmd::RUNDE_7, regel, runde},
        {cmd::RUNDE_8, regel, runde},
        {cmd::RUNDE_9, regel, runde},
        {cmd::RUNDE_10, regel, runde},
        {cmd::RUNDE_11, regel, runde},
        {cmd::RUNDE_12, regel, runde},
        {cmd::ERGEBNISEINGABE_BEGINNEN, regel, [](D& d, int) { d.ergebniseingabe_beginnen(); }},
        {cmd::RUNDE_BEENDEN, regel, [](D& d, int) { d.runde_beenden(); }},
        {cmd::TURNIER_UND_TEAMNAMEN, regel, [](D& d, int) { d.namen_bearbeiten(); }},
        {cmd::TURNIERPARAMETER, regel, [](D& d, int) { d.turnierparameter_bearbeiten(); }},
        {cmd::ZEITPLAN_SPIELDAUER, regel, [](D& d, int) { d.zeitplan_bearbeiten(); }},
        {cmd::SPIELWERTUNG, regel, [](D& d, int) { d.spielwertung_bearbeiten(); }},
        {cmd::AUSDRUCK_LAYOUT, regel, [](D& d, int) { d.druckparameter_bearbeiten(true, true); }},
        {cmd::HTML_EXPORT, regel, [](D& d, int) { d.html_exportieren(); }},
        {cmd::SPIEL_MIT_VORIGEM, regel, [](D& d, int) { d.spiel_termin_tauschen(true); }},
        {cmd::SPIEL_MIT_NAECHSTEM, regel, [](D& d, int) { d.spiel_termin_tauschen(false); }},
        {cmd::DOK_HILFE_ALLGEMEIN, regel, [](D& d, int) { dialogregister().HilfeAllgDlg(d.dialog_eltern()); }},
        {cmd::DOK_HILFE_TURNIERPARAMETER, regel, [](D& d, int) { d.turnierhilfe(); }},
        // The help of the print dialogs is not written yet: a box says so.
        {cmd::DOK_HILFE_DRUCKPARAMETER, regel,
         [](D&, int) { meldung_mit_parametern(txt::HILFE_DRUCKPARAMETER_NICHT_FERTIG); }},
    };
    return tabelle;
}
