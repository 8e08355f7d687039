#include "../dialogs/ui_test_hilfen.h"
#include "app/qt_rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "qtbasis/dlg_hilfen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

Nachricht aus_tabelle(int id)
{
    Nachricht n;
    n.id = id;
    n.text = lade_text(id);
    return n;
}

QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

TEST(QtRueckfragen, MeldungenUndFragenMitDeutschenKnoepfen)
{
    QtRueckfragen q;
    QString titel, text;
    QStringList knoepfe;
    const auto merken = [&](QWidget* w, const QString& klick) {
        titel = w->windowTitle();
        text = static_cast<QMessageBox*>(w)->text();
        knoepfe = knopftexte(w);
        knopf_klicken(w, klick);
    };

    bei_modalem_fenster([&](QWidget* w) { merken(w, QStringLiteral("OK")); });
    EXPECT_EQ(q.meldung(aus_tabelle(txt::TEILNEHMERDATEI_NICHT_GEOEFFNET)), IDOK_WERT);
    EXPECT_EQ(titel, QStringLiteral("Quarnel"));
    EXPECT_EQ(text, QStringLiteral("Die Teilnehmerdatei konnte nicht geöffnet werden."));
    EXPECT_EQ(knoepfe, QStringList{QStringLiteral("OK")});

    bei_modalem_fenster([&](QWidget* w) { merken(w, QStringLiteral("Nein")); });
    EXPECT_FALSE(q.frage_ja_nein(aus_tabelle(txt::FRAGE_TEAM_LOESCHEN)));
    EXPECT_EQ(sortiert(knoepfe), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    bei_modalem_fenster([&](QWidget* w) { merken(w, QStringLiteral("Ja")); });
    EXPECT_TRUE(q.frage_ja_nein(aus_tabelle(txt::FRAGE_TEAM_LOESCHEN)));

    bei_modalem_fenster([&](QWidget* w) { merken(w, QStringLiteral("Abbrechen")); });
    EXPECT_FALSE(q.frage_ok_abbrechen(aus_tabelle(txt::TURNIER_NICHT_ANGELEGT)));
    EXPECT_EQ(sortiert(knoepfe), (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
    bei_modalem_fenster([&](QWidget* w) { merken(w, QStringLiteral("OK")); });
    EXPECT_TRUE(q.frage_ok_abbrechen(aus_tabelle(txt::TURNIER_NICHT_ANGELEGT)));
    EXPECT_EQ(titel, QStringLiteral("Quarnel"));
}

TEST(QtRueckfragen, TextabfrageImEingabefenster)
{
    QtRueckfragen q;
    std::string text = "Alt";
    QString titel, prompt, markiert;
    bei_modalem_fenster([&](QWidget* w) {
        titel = w->windowTitle();
        prompt = qobject_cast<QLabel*>(dlg_item(w, 1049))->text();
        markiert = qobject_cast<QLineEdit*>(dlg_item(w, 1050))->selectedText();
        EXPECT_EQ(sortiert(knopftexte(w)), (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
        qobject_cast<QLineEdit*>(dlg_item(w, 1050))->setText(QString::fromUtf8("Größe €"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_TRUE(q.text_abfragen(nachricht_ohne_id("Name des Teams:"), text, false));
    EXPECT_EQ(titel, QStringLiteral("Quarnel"));
    EXPECT_EQ(prompt, QStringLiteral("Name des Teams:"));
    EXPECT_EQ(markiert, QStringLiteral("Alt"));
    EXPECT_EQ(text, "Gr\xF6\xDF" "e \x80");

    bei_modalem_fenster([&](QWidget* w) {
        qobject_cast<QLineEdit*>(dlg_item(w, 1050))->setText(QStringLiteral("weg"));
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_FALSE(q.text_abfragen(nachricht_ohne_id("?"), text, false));
    EXPECT_EQ(text, "Gr\xF6\xDF" "e \x80");

    // Without Cancel neither the button nor Escape leave without an answer.
    bei_modalem_fenster([&](QWidget* w) {
        EXPECT_EQ(knopftexte(w), QStringList{QStringLiteral("OK")});
        static_cast<QDialog*>(w)->reject();
        EXPECT_TRUE(w->isVisible());
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_TRUE(q.text_abfragen(nachricht_ohne_id("?"), text, true));
}

TEST(QtRueckfragen, BeschaeftigtZeigtDieSanduhr)
{
    QtRueckfragen q;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    q.beschaeftigt(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    q.beschaeftigt(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    q.beschaeftigt(false);  // one too many changes nothing
    q.beschaeftigt(true);
}  // the destructor restores what is still set
