#include "dialogs/kqfont_dlg.h"

#include "dialogs/ziffernfeld.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/texte.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ID_WINZIG = 1250;  // 1250 .. 1255: Winzig, Klein, Normal 1 .. 3, Überschriften
constexpr int ID_GRUNDEINSTELLUNGEN = 1256;
constexpr int ID_STUFE1 = 1257;
constexpr int ID_STANDARD = 1258;
constexpr int ID_TABELLEN = 1259;
constexpr int ID_UEBERSCHRIFTEN = 1260;
constexpr int ID_ZEICHENSATZ = 1261;
constexpr int ID_STUFE2 = 1262;
constexpr int ID_ZEITANZEIGE = 1343;

std::vector<Schriftfamilie> systemfamilien()
{
    std::vector<Schriftfamilie> v;
    for (const QString& f : QFontDatabase::families()) v.push_back({zu_cp1252(f), QFontDatabase::isFixedPitch(f)});
    return v;
}

CKqFontDlg::Familienquelle& familienquelle()
{
    static CKqFontDlg::Familienquelle q;
    return q;
}

QLabel* text(QWidget* eltern, const char* utf8) { return new QLabel(QString::fromUtf8(utf8), eltern); }

QComboBox* auswahl(QWidget* eltern, int id)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(dlg_objektname(id));
    c->setMinimumWidth(200);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

} // namespace

CKqFontDlg::Familienquelle CKqFontDlg::familienquelle_setzen(Familienquelle q)
{
    Familienquelle vorher = std::move(familienquelle());
    familienquelle() = std::move(q);
    return vorher;
}

CKqFontDlg::CKqFontDlg(const FontParameter& fp, QWidget* eltern) : QDialog(eltern), fp_(fp)
{
    setObjectName(QStringLiteral("CKqFontDlg"));
    setWindowTitle(QStringLiteral("Programmeinstellungen"));
    const int zahlbreite = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;

    auto* groessen = new QGroupBox(QStringLiteral("Schriftgrößen"), this);
    auto* g_raster = new QGridLayout(groessen);
    const char* namen[] = {"Winzig:", "Klein:", "Normal 1:", "Normal 2:", "Normal 3:", "Überschriften:"};
    for (int i = 0; i < 6; ++i) {
        // Only the first size takes digits alone.
        QLineEdit* e = i == 0 ? ziffernfeld(groessen, ID_WINZIG) : new QLineEdit(groessen);
        e->setObjectName(dlg_objektname(ID_WINZIG + i));
        e->setFixedWidth(zahlbreite);
        g_raster->addWidget(text(groessen, namen[i]), i, 0);
        g_raster->addWidget(e, i, 1);
        g_raster->addWidget(text(groessen, "Punkte"), i, 2);
    }
    g_raster->setColumnStretch(3, 1);

    auto* arten = new QGroupBox(QStringLiteral("Schriftarten"), this);
    auto* a_raster = new QGridLayout(arten);
    a_raster->addWidget(text(arten, "Standard:"), 0, 0);
    a_raster->addWidget(auswahl(arten, ID_STANDARD), 0, 1);
    a_raster->addWidget(text(arten, "Tabellen:"), 1, 0);
    a_raster->addWidget(auswahl(arten, ID_TABELLEN), 1, 1);
    a_raster->addWidget(text(arten, "Überschriften:"), 2, 0);
    a_raster->addWidget(auswahl(arten, ID_UEBERSCHRIFTEN), 2, 1);

    auto* international = new QGroupBox(QStringLiteral("Internationale Einstellungen"), this);
    auto* i_raster = new QGridLayout(international);
    i_raster->addWidget(text(international, "Zeichencodierung:"), 0, 0);
    i_raster->addWidget(auswahl(international, ID_ZEICHENSATZ), 0, 1);

    auto* zeitanzeige = new QGroupBox(QStringLiteral("Zeitanzeige"), this);
    zeitanzeige->setObjectName(dlg_objektname(ID_ZEITANZEIGE));
    auto* z_raster = new QGridLayout(zeitanzeige);
    QLineEdit* stufe1 = ziffernfeld(zeitanzeige, ID_STUFE1);
    QLineEdit* stufe2 = ziffernfeld(zeitanzeige, ID_STUFE2);
    stufe1->setFixedWidth(zahlbreite);
    stufe2->setFixedWidth(zahlbreite);
    z_raster->addWidget(text(zeitanzeige, "Countdown-Stufe 1 ab:"), 0, 0);
    z_raster->addWidget(stufe1, 0, 1);
    z_raster->addWidget(text(zeitanzeige, "Sekunden vor Zeitablauf."), 0, 2);
    z_raster->addWidget(text(zeitanzeige, "Countdown-Stufe 2 ab:"), 1, 0);
    z_raster->addWidget(stufe2, 1, 1);
    z_raster->addWidget(text(zeitanzeige, "Sekunden vor Zeitablauf (> 10 Sekunden!)."), 1, 2);
    z_raster->setColumnStretch(3, 1);

    QPushButton* grund = dlg_knopf(this, ID_GRUNDEINSTELLUNGEN, "Grundeinstellungen wiederherstellen");
    connect(grund, &QPushButton::clicked, this, &CKqFontDlg::grundeinstellungen);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(arten);
    rechts->addWidget(international);
    rechts->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(groessen);
    oben->addLayout(rechts, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(grund);
    unten->addStretch(1);
    unten->addWidget(dlg_ok_abbrechen_knoepfe(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(zeitanzeige);
    layout->addLayout(unten);

    // Opening: the face lists, the character sets, then the values.
    familien_ = familienquelle() ? familienquelle()() : systemfamilien();
    for (int i = 0; i < fp_.anz_zeichensaetze(); ++i) {
        std::string name;
        fp_.get_zeichensatz_name(i, name);
        dlg_combo_add(this, ID_ZEICHENSATZ, name);
    }
    if (auto* c = qobject_cast<QComboBox*>(dlg_item(this, ID_ZEICHENSATZ))) {
        const int text = c->fontMetrics().horizontalAdvance(QStringLiteral("ANSI (Deutsch, English, Mitteleuropa)"));
        c->setMinimumWidth(text + 40);
    }
    werte_zeigen();
}

void CKqFontDlg::werte_zeigen()
{
    dlg_set_int(this, ID_STUFE1, fp_.CountDownLevel1);
    dlg_set_int(this, ID_STUFE2, fp_.CountDownLevel2);
    const int groessen[] = {fp_.SizeMini, fp_.SizeSmall, fp_.Size0, fp_.Size1, fp_.Size2, fp_.SizeUeb};
    for (int i = 0; i < 6; ++i) dlg_set_int(this, ID_WINZIG + i, groessen[i]);
    // A face the list lacks selects the first entry; a stored face drawn
    // through a stand-in is listed under its own name and kept.
    const auto faces = [this](int id, const char* face, bool nur_fest) {
        dlg_combo_clear(this, id);
        for (const std::string& n : schriftliste(familien_, nur_fest, face)) dlg_combo_add(this, id, n);
        combo_select_text(qobject_cast<QComboBox*>(dlg_item(this, id)), face);
    };
    faces(ID_STANDARD, fp_.FontStandard, false);
    faces(ID_TABELLEN, fp_.FontMonospace, true);
    faces(ID_UEBERSCHRIFTEN, fp_.FontHeadline, false);
    dlg_combo_set_sel(this, ID_ZEICHENSATZ, fp_.get_zeichensatz_index());
}

void CKqFontDlg::grundeinstellungen()
{
    fp_.grundeinstellung();
    werte_zeigen();
}

void CKqFontDlg::accept()
{
    KqFontFelder felder;
    for (int i = 0; i < 6; ++i) felder.groessen[static_cast<std::size_t>(i)] = dlg_get_text(this, ID_WINZIG + i);
    felder.stufe1 = dlg_get_text(this, ID_STUFE1);
    felder.stufe2 = dlg_get_text(this, ID_STUFE2);
    const int r = CKqFontDlg_ok_regeln(felder, fp_);
    if (r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    const auto face = [this](int id, char (&ziel)[256]) {
        text_kopieren(ziel, combo_get_text(qobject_cast<QComboBox*>(dlg_item(this, id))));
    };
    face(ID_STANDARD, fp_.FontStandard);
    face(ID_UEBERSCHRIFTEN, fp_.FontHeadline);
    face(ID_TABELLEN, fp_.FontMonospace);
    fp_.set_zeichensatz_index(dlg_combo_get_sel(this, ID_ZEICHENSATZ));
    QDialog::accept();
}

int CKqFontDlg_ausfuehren(FontParameter* fp, QWidget* eltern)
{
    if (!fp) return 0;
    return dlg_ausfuehren<CKqFontDlg>(*fp, eltern);
}
