#include "dialogs/string_dlg.h"

#include "model/fixtext.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ID_PROMPT = 1049;
constexpr int ID_EINGABE = 1050;
} // namespace

StringDlg::StringDlg(std::string_view prompt, std::string_view anfangstext, int ohne_abbrechen, QWidget* eltern)
    : QDialog(eltern), ohne_abbrechen_(ohne_abbrechen)
{
    text_kopieren(prompt_, prompt);
    text_kopieren(anfangstext_, anfangstext);
    setObjectName(QStringLiteral("StringDlg"));
    setWindowTitle(QStringLiteral("Quarnel"));

    auto* prompt_label = new QLabel(this);
    prompt_label->setObjectName(dlg_objektname(ID_PROMPT));
    prompt_label->setWordWrap(true);
    auto* eingabe = new QLineEdit(this);
    eingabe->setObjectName(dlg_objektname(ID_EINGABE));
    eingabe->setMinimumWidth(420);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_label);
    layout->addWidget(eingabe);
    layout->addWidget(knoepfe);

    dlg_set_text(this, ID_PROMPT, text_von(prompt_));
    dlg_set_text(this, ID_EINGABE, text_von(anfangstext_));
    dlg_set_focus(this, ID_EINGABE, 1);
    if (ohne_abbrechen_) dlg_show(this, 2, 0);
}

void StringDlg::accept()
{
    bool ersetzt = false;
    const std::string text = dlg_get_text(this, ID_EINGABE, &ersetzt);
    text_kopieren(ergebnis_, text);
    if (ersetzt) meldung_mit_parametern(txt::ZEICHEN_ERSETZT);
    QDialog::accept();
}

void StringDlg::reject()
{
    // Without a Cancel button neither Escape nor the window's close button
    // may leave without an answer.
    if (ohne_abbrechen_) return;
    QDialog::reject();
}

int text_abfragen(std::string_view prompt, std::string_view anfangstext, int ohne_abbrechen, char* ergebnis,
                  QWidget* eltern)
{
    StringDlg dlg(prompt, anfangstext, ohne_abbrechen, eltern);
    if (dlg.exec() != QDialog::Accepted) return 0;
    if (ergebnis) text_kopieren(ergebnis, 256, dlg.ergebnis());
    return 1;
}
