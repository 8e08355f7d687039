#include "dialogs/doppel_dlg.h"

#include "dialogs/doppel_dlg_regeln.h"
#include "model/doppel.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "dialogs/teamflags.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

namespace {

constexpr int ID_SETZNUMMER = 1184;
constexpr int ID_DVV = 1185;
constexpr int ID_LV = 1186;
constexpr int ID_SPIELER1[3] = {1181, 1182, 1183};
constexpr int ID_SPIELER2[3] = {1190, 1191, 1192};
constexpr int ID_ANWESEND = 1247;
constexpr int ID_STARTGELD = 1248;
constexpr int ID_KAUTION = 1249;
static_assert(ID_STARTGELD == ID_ANWESEND + 1 && ID_KAUTION == ID_ANWESEND + 2, "the flags follow each other");

// Keeps out of a player text what would split the participant line: ';' and
// line breaks, typed or pasted, are dropped and the rest is kept.
class Spielertextpruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override
    {
        for (int i = 0; i < text.size();) {
            if (spielertext_erlaubt(zu_cp1252(text.mid(i, 1)))) {
                ++i;
                continue;
            }
            text.remove(i, 1);
            if (pos > i) --pos;
        }
        return Acceptable;
    }
};

} // namespace

doppel_dlg::doppel_dlg(const Team& team, QWidget* eltern) : QDialog(eltern), team_(team)
{
    setObjectName(QStringLiteral("doppel_dlg"));
    setWindowTitle(QStringLiteral("Teamdaten Doppel"));
    auto* pruefer = new Spielertextpruefer(this);
    const int zahl_breite = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12;

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Setznummer:"), this));
    auto* setz = new QLabel(this);
    setz->setObjectName(dlg_objektname(ID_SETZNUMMER));
    setz->setMinimumWidth(zahl_breite);
    kopf->addWidget(setz);
    for (const auto& [id, text] : {std::pair{ID_DVV, "DVV-Punkte:"}, std::pair{ID_LV, "LV-Punkte:"}}) {
        kopf->addSpacing(12);
        kopf->addWidget(new QLabel(QString::fromLatin1(text), this));
        auto* e = new QLineEdit(this);
        e->setObjectName(dlg_objektname(id));
        e->setFixedWidth(zahl_breite);
        kopf->addWidget(e);
    }
    kopf->addStretch(1);

    const auto spielerbox = [&](const char* titel, const int (&ids)[3]) {
        auto* box = new QGroupBox(QString::fromLatin1(titel), this);
        auto* raster = new QGridLayout(box);
        const char* texte[3] = {"Spielernr.:", "Vorname:", "Nachname:"};
        for (int k = 0; k < 3; ++k) {
            auto* e = new QLineEdit(box);
            e->setObjectName(dlg_objektname(ids[k]));
            // The fields of a player: 39 characters for the number, 255 for a name.
            e->setMaxLength(k == 0 ? 39 : 255);
            e->setValidator(pruefer);
            raster->addWidget(new QLabel(QString::fromLatin1(texte[k]), box), k, 0);
            raster->addWidget(e, k, 1);
        }
        return box;
    };

    QHBoxLayout* flags = teamflags_zeile(this, ID_ANWESEND);

    auto* spieler = new QHBoxLayout;
    spieler->addWidget(spielerbox("Spieler(in) 1", ID_SPIELER1));
    spieler->addWidget(spielerbox("Spieler(in) 2", ID_SPIELER2));

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(spieler);
    layout->addLayout(flags);
    layout->addWidget(knoepfe);
    dlg_groesse_setzen(this, 330, 140);

    // A line that does not parse still shows what it could fill.
    Doppel d;
    d.aus_zeile(team_.get_name_lang());
    setznummer_ = d.Setznummer;
    teamflags_zeigen(this, ID_ANWESEND, team_);
    for (int s = 0; s < 2; ++s) {
        const Spieler& sp = d.spieler[static_cast<std::size_t>(s)];
        const int* ids = s == 0 ? ID_SPIELER1 : ID_SPIELER2;
        dlg_set_text(this, ids[0], sp.Spielernr.data());
        dlg_set_text(this, ids[1], sp.Vorname.data());
        dlg_set_text(this, ids[2], sp.Nachname.data());
    }
    dlg_set_int(this, ID_SETZNUMMER, d.Setznummer);
    dlg_set_int(this, ID_DVV, d.DVV_Punkte);
    dlg_set_int(this, ID_LV, d.LV_Punkte);
}

void doppel_dlg::accept()
{
    bool ersetzt = false;
    DoppelEingaben e;
    e.setznummer = setznummer_;
    e.dvv = dlg_get_text(this, ID_DVV, &ersetzt);
    e.lv = dlg_get_text(this, ID_LV, &ersetzt);
    for (int k = 0; k < 3; ++k) {
        e.spieler[static_cast<std::size_t>(k)] = dlg_get_text(this, ID_SPIELER1[k], &ersetzt);
        e.spieler[static_cast<std::size_t>(k + 3)] = dlg_get_text(this, ID_SPIELER2[k], &ersetzt);
    }
    e.anwesend = dlg_get_check(this, ID_ANWESEND);
    e.startgeld_bezahlt = dlg_get_check(this, ID_STARTGELD);
    e.kaution_zurueck = dlg_get_check(this, ID_KAUTION);
    const int rc = doppel_dlg_ok_regeln(team_, e);
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    if (ersetzt) meldung_mit_parametern(txt::ZEICHEN_ERSETZT);
    QDialog::accept();
}

int doppel_dlg_ausfuehren(Team* team, QWidget* eltern)
{
    if (!team) return 0;
    return dlg_ausfuehren<doppel_dlg>(*team, eltern);
}
