#include "dialogs/spielinfo_dlg.h"

#include "dialogs/spielinfo_dlg_regeln.h"
#include "model/fehler.h"
#include "model/spielinfo.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/dlg_werte.h"
#include "qtbasis/qt_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

constexpr int ID_TERMIN = 1166;
constexpr int ID_SEITEN = 1167;
constexpr int ID_ZEIT = 1169;
constexpr int ID_MIN_PFEILE = 1170;
constexpr int ID_MIN_FELD = 1171;
constexpr int ID_MAX_PFEILE = 1172;
constexpr int ID_MAX_FELD = 1173;

// Up and down arrows beside an edit: each step moves the edit's number by one
// within the range, starting from the number it holds. The edit itself takes
// any text, so that a number outside the range reaches the rule of OK that
// refuses it.
class Feldpfeile : public QWidget {
public:
    Feldpfeile(QWidget* eltern, QLineEdit* feld, int minimum, int maximum)
        : QWidget(eltern), feld_(feld), minimum_(minimum), maximum_(maximum)
    {
        auto* spalte = new QVBoxLayout(this);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->setSpacing(0);
        for (const auto& [name, pfeil, richtung] :
             {std::tuple{"hoch", Qt::UpArrow, 1}, std::tuple{"runter", Qt::DownArrow, -1}}) {
            auto* k = new QToolButton(this);
            k->setObjectName(QString::fromLatin1(name));
            k->setArrowType(pfeil);
            k->setAutoRepeat(true);
            k->setFixedSize(16, 11);
            const int r = richtung;
            connect(k, &QToolButton::clicked, this, [this, r] { schritt(r); });
            spalte->addWidget(k);
        }
    }

    void schritt(int richtung)
    {
        const int wert = dlg_text_zu_int(zu_cp1252(feld_->text()));
        const long long neu = std::clamp(static_cast<long long>(wert) + richtung, static_cast<long long>(minimum_),
                                         static_cast<long long>(maximum_));
        feld_->setText(QString::number(neu));
    }

private:
    QLineEdit* feld_;
    int minimum_;
    int maximum_;
};

} // namespace

spielinfo_dlg::spielinfo_dlg(const Turnier& t, QWidget* eltern, int spiel) : QDialog(eltern), spiel_(spiel)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();
    Spielinfo leer;
    const Spielinfo* si = kopie_->get_spielinfo(spiel_);
    if (!si) si = &leer;

    setObjectName(QStringLiteral("spielinfo_dlg"));
    const std::string titel = "Spielinfos " + lade_text(txt::SPIEL) + ' ' + std::to_string(spiel_ + 1);
    setWindowTitle(aus_cp1252(titel));

    auto* termin = new QCheckBox(QStringLiteral("Fester Spieltermin:"), this);
    termin->setObjectName(dlg_objektname(ID_TERMIN));
    connect(termin, &QCheckBox::clicked, this, [this] { termin_geklickt(); });
    auto* zeit = new QTimeEdit(this);
    zeit->setObjectName(dlg_objektname(ID_ZEIT));
    zeit->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* seiten = new QLabel(QStringLiteral("blabla"), this);
    seiten->setObjectName(dlg_objektname(ID_SEITEN));

    const int erstes = kopie_->Feldoffset + 1;
    const int letztes = kopie_->AnzFelder + kopie_->Feldoffset;
    const int breite = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    const auto feldzeile = [&](const char* text, int feld_id, int pfeile_id) {
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(0);
        auto* e = new QLineEdit(this);
        e->setObjectName(dlg_objektname(feld_id));
        e->setFixedWidth(breite);
        auto* p = new Feldpfeile(this, e, erstes, letztes);
        p->setObjectName(dlg_objektname(pfeile_id));
        zeile->addWidget(new QLabel(QString::fromUtf8(text), this));
        zeile->addSpacing(6);
        zeile->addWidget(e);
        zeile->addWidget(p);
        return zeile;
    };

    auto* oben = new QHBoxLayout;
    oben->addWidget(termin);
    oben->addWidget(zeit);
    oben->addSpacing(12);
    oben->addWidget(seiten, 1);
    auto* felder = new QHBoxLayout;
    felder->addLayout(feldzeile("Minimale Feldnummer:", ID_MIN_FELD, ID_MIN_PFEILE));
    felder->addSpacing(16);
    felder->addLayout(feldzeile("Maximale Feldnummer:", ID_MAX_FELD, ID_MAX_PFEILE));
    felder->addStretch(1);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(felder);
    layout->addStretch(1);
    layout->addWidget(knoepfe);
    dlg_groesse_setzen(this, 319, 82);

    dlg_set_check(this, ID_TERMIN, si->Termin != 0);
    dlg_set_int(this, ID_MIN_FELD, spielinfo_min_feld_anzeige(si->MinFeld, kopie_->Feldoffset, kopie_->AnzFelder));
    dlg_set_int(this, ID_MAX_FELD, spielinfo_max_feld_anzeige(si->MaxFeld, kopie_->Feldoffset, kopie_->AnzFelder));
    zeit->setTime(QTime(std::clamp(si->Stunde, 0, 23), std::clamp(si->Minute, 0, 59)));
    const std::string text =
        kopie_->get_ko_seitenname(spiel_, 0) + " - " + kopie_->get_ko_seitenname(spiel_, 1);
    dlg_set_text(this, ID_SEITEN, text);
    dlg_show(this, ID_ZEIT, si->Termin != 0);
}

spielinfo_dlg::~spielinfo_dlg() = default;

void spielinfo_dlg::termin_geklickt()
{
    const int an = dlg_get_check(this, ID_TERMIN);
    if (Spielinfo* si = kopie_->get_spielinfo(spiel_)) si->Termin = an;
    dlg_show(this, ID_ZEIT, an);
}

void spielinfo_dlg::accept()
{
    Spielinfo* si = kopie_->get_spielinfo(spiel_);
    if (!si) return;
    if (si->Termin) {
        const QTime zeit = findChild<QTimeEdit*>(dlg_objektname(ID_ZEIT))->time();
        si->Stunde = zeit.hour();
        si->Minute = zeit.minute();
    }
    int min_feld = 0;
    int max_feld = 0;
    const int rc = spielinfo_felder_pruefen(dlg_get_text(this, ID_MIN_FELD), dlg_get_text(this, ID_MAX_FELD),
                                            kopie_->Feldoffset, kopie_->AnzFelder, min_feld, max_feld);
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    si->MinFeld = min_feld;
    si->MaxFeld = max_feld;
    QDialog::accept();
}

int spielinfo_dlg_ausfuehren(Turnier* t, int spiel, QWidget* eltern)
{
    if (!t || !t->get_spielinfo(spiel)) return 0;
    return dlg_ausfuehren<spielinfo_dlg>(*t, eltern, spiel);
}
