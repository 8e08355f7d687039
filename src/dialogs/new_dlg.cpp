#include "dialogs/new_dlg.h"

#include "dialogs/teilnehmer_import.h"
#include "model/ascii.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/rueckfragen.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/dlg_werte.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int ID_NAME = 1001;
constexpr int ID_FELDER = 1002;
constexpr int ID_TEAMS = 1003;
constexpr int ID_STUNDE = 1004;
constexpr int ID_MINUTE = 1005;
constexpr int ID_DAUER = 1006;
constexpr int ID_MODUS_RAHMEN = 1164;
constexpr int ID_STANDARD = 1153;
constexpr int ID_KOTB = 1154;
constexpr int ID_DOUBLE_OUT = 1155;
constexpr int ID_IMPORT = 1175;

QLineEdit* edit(QWidget* eltern, int id, int breite = 0)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(dlg_objektname(id));
    if (breite > 0) e->setMaximumWidth(breite);
    return e;
}

} // namespace

NewDlg::NewDlg(const Turnier& t, QWidget* eltern) : QDialog(eltern)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();
    import_ = std::make_unique<NewDlgImport>();

    setObjectName(QStringLiteral("NewDlg"));
    setWindowTitle(QStringLiteral("Neues Turnier"));

    auto* felder = new QGridLayout;
    int zeile = 0;
    felder->addWidget(new QLabel(QStringLiteral("Turniername:"), this), zeile, 0);
    felder->addWidget(edit(this, ID_NAME), zeile++, 1, 1, 5);
    felder->addWidget(new QLabel(QStringLiteral("Anzahl Felder:"), this), zeile, 0);
    felder->addWidget(edit(this, ID_FELDER, 60), zeile++, 1);
    felder->addWidget(new QLabel(QStringLiteral("Anzahl Teams:"), this), zeile, 0);
    felder->addWidget(edit(this, ID_TEAMS, 60), zeile, 1);
    QPushButton* import_knopf = dlg_knopf(this, ID_IMPORT, "Teilnehmerliste importieren");
    felder->addWidget(import_knopf, zeile++, 2, 1, 4);
    felder->addWidget(new QLabel(QStringLiteral("Turnierbeginn:"), this), zeile, 0);
    felder->addWidget(edit(this, ID_STUNDE, 40), zeile, 1);
    felder->addWidget(new QLabel(QStringLiteral(":"), this), zeile, 2);
    felder->addWidget(edit(this, ID_MINUTE, 40), zeile, 3);
    felder->addWidget(new QLabel(QStringLiteral("Uhr"), this), zeile++, 4);
    felder->addWidget(new QLabel(QStringLiteral("Spieldauer:"), this), zeile, 0);
    felder->addWidget(edit(this, ID_DAUER, 60), zeile, 1);
    felder->addWidget(new QLabel(QStringLiteral("Minuten"), this), zeile++, 2, 1, 3);
    felder->setColumnStretch(5, 1);

    auto* rahmen = new QGroupBox(QStringLiteral("Turniermodus"), this);
    rahmen->setObjectName(dlg_objektname(ID_MODUS_RAHMEN));
    auto* arten = new QVBoxLayout(rahmen);
    const struct {
        int id;
        const char* text;
        int modus;
    } radios[] = {
        {ID_STANDARD, "Standardturnier (Gruppensystem oder  Jeder gegen jeden)", MODUS_STANDARD},
        {ID_KOTB, "Pärchenturnier, King of the Beach (mehrere Teams bilden eine Mannschaft)", MODUS_KOTB},
        {ID_DOUBLE_OUT, "K.O.-System (Double-Out)", MODUS_DOUBLE_OUT},
    };
    for (const auto& r : radios) {
        auto* knopf = new QRadioButton(QString::fromUtf8(r.text), rahmen);
        knopf->setObjectName(dlg_objektname(r.id));
        const int modus = r.modus;
        connect(knopf, &QRadioButton::clicked, this, [this, modus] { art_waehlen(modus); });
        arten->addWidget(knopf);
    }

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    connect(import_knopf, &QPushButton::clicked, this, &NewDlg::importieren);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(rahmen);
    layout->addWidget(knoepfe);

    oeffnen();
}

NewDlg::~NewDlg() = default;

void NewDlg::oeffnen()
{
    // Always the standard kind, whatever the tournament held.
    dlg_set_check(this, ID_STANDARD, 1);
    kopie_->turniersystem.Modus = MODUS_STANDARD;
    dlg_set_int(this, ID_DAUER, kopie_->zeit.SpDauerArray[0]);
    dlg_set_time(this, ID_STUNDE, ID_MINUTE, kopie_->zeit.Startzeit);
    dlg_set_text(this, ID_FELDER, ascii::zahl_text(kopie_->AnzFelder));
    dlg_set_text(this, ID_TEAMS, ascii::zahl_text(kopie_->AnzTeams));
    dlg_set_text(this, ID_NAME, text_von(kopie_->Turniername));
    dlg_set_focus(this, ID_NAME, 1);
}

void NewDlg::art_waehlen(int modus) { kopie_->turniersystem.Modus = modus; }

void NewDlg::importieren()
{
    import_->namensliste = 0;
    const TeilnehmerImport e = teilnehmerliste_importieren(this, *kopie_, import_->doppel);
    import_->anzahl = e.anzahl;
    if (e.fehler > 0) meldung_mit_parametern(e.fehler);

    if (e.teilnehmerformat == 0) {
        if (e.fehler != KEIN_FEHLER) return;
        dlg_show(this, ID_IMPORT, 0);
        dlg_enable(this, ID_IMPORT, 0);
        dlg_enable(this, ID_TEAMS, 0);
        dlg_set_int(this, ID_TEAMS, kopie_->AnzTeams);
        import_->namensliste = 1;
        return;
    }

    import_->namensliste = 0;
    if (e.fehler == KEIN_FEHLER) {
        dlg_show(this, ID_IMPORT, 0);
        dlg_enable(this, ID_IMPORT, 0);
        dlg_enable(this, ID_TEAMS, 0);
        dlg_set_int(this, ID_TEAMS, import_->anzahl);
        kopie_->MitRL = 1;
        if (e.abgelehnt == 0)
            zahlen_melden(txt::TEILNEHMER_EINGELESEN, {import_->anzahl});
        else
            zahlen_melden(txt::TEILNEHMER_EINGELESEN_ABGELEHNT, {import_->anzahl, e.abgelehnt});
    } else {
        // The button stays: the import can be repeated.
        import_->anzahl = 0;
        if (e.abgelehnt > 0) zahlen_melden(txt::TEILNEHMER_ABGELEHNT, {e.abgelehnt});
    }
}

NewDlgFelder NewDlg::felder_lesen(bool* ersetzt)
{
    NewDlgFelder f;
    f.turniername = dlg_get_text(this, ID_NAME, ersetzt);
    f.anz_felder = dlg_get_text(this, ID_FELDER);
    f.anz_teams = dlg_get_text(this, ID_TEAMS);
    f.stunde = dlg_get_text(this, ID_STUNDE);
    f.minute = dlg_get_text(this, ID_MINUTE);
    f.spieldauer = dlg_get_text(this, ID_DAUER);
    return f;
}

void NewDlg::accept()
{
    bool ersetzt = false;
    const NewDlgFelder f = felder_lesen(&ersetzt);
    int rc = KEIN_FEHLER;
    {
        Beschaeftigt warten;
        rc = NewDlg_ok_regeln(f, *import_, *kopie_);
    }
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    if (ersetzt) meldung_mit_parametern(txt::ZEICHEN_ERSETZT);
    QDialog::accept();
}

int NewDlg_ausfuehren(Turnier* t, QWidget* eltern)
{
    if (!t) return 0;
    std::unique_ptr<NewDlg> dlg;
    try {
        dlg = std::make_unique<NewDlg>(*t, eltern);
    } catch (const std::bad_alloc&) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return 0;
    }
    if (dlg->exec() != QDialog::Accepted) return 0;
    *t = dlg->kopie();
    NewDlg_nach_ok(*t, dlg->import());
    return 1;
}
