#include "app/qt_rueckfragen.h"

#include "dialogs/string_dlg.h"
#include "model/fixtext.h"
#include "qtbasis/qt_text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

// A box with the program's caption, no icon and the given German buttons;
// returns the index of the button clicked, or the escape button's index.
int box_zeigen(QWidget* eltern, const Nachricht& n, std::initializer_list<const char*> knoepfe, int escape)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quarnel"), aus_cp1252(n.text), QMessageBox::NoButton,
                    eltern);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> liste;
    for (const char* k : knoepfe) {
        // Roles keep the platform's button order stable; the texts are ours.
        const auto rolle = liste.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
        liste.push_back(box.addButton(QString::fromUtf8(k), rolle));
    }
    box.setDefaultButton(liste.front());
    box.setEscapeButton(liste[static_cast<std::size_t>(escape)]);
    box.exec();
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (box.clickedButton() == liste[i]) return static_cast<int>(i);
    return escape;
}

} // namespace

QtRueckfragen::~QtRueckfragen()
{
    while (wartecursor_ > 0) beschaeftigt(false);
}

QWidget* QtRueckfragen::eltern() const
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return eltern_ ? eltern_() : nullptr;
}

int QtRueckfragen::meldung(const Nachricht& n)
{
    box_zeigen(eltern(), n, {"OK"}, 0);
    return IDOK_WERT;
}

bool QtRueckfragen::frage_ja_nein(const Nachricht& n) { return box_zeigen(eltern(), n, {"Ja", "Nein"}, 1) == 0; }

bool QtRueckfragen::frage_ok_abbrechen(const Nachricht& n)
{
    return box_zeigen(eltern(), n, {"OK", "Abbrechen"}, 1) == 0;
}

bool QtRueckfragen::text_abfragen(const Nachricht& prompt, std::string& text, bool ohne_abbrechen)
{
    char ergebnis[256] = {};
    if (!::text_abfragen(prompt.text, text, ohne_abbrechen ? 1 : 0, ergebnis, eltern())) return false;
    text = text_von(ergebnis);
    return true;
}

void QtRueckfragen::beschaeftigt(bool an)
{
    if (an) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ++wartecursor_;
    } else if (wartecursor_ > 0) {
        QGuiApplication::restoreOverrideCursor();
        --wartecursor_;
    }
}
