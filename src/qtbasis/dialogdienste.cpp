#include "qtbasis/dialogdienste.h"

#include "model/rueckfragen.h"
#include "qtbasis/qt_text.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

class DesktopDialoge final : public Dialogdienste {
public:
    QString datei_zum_oeffnen(QWidget* eltern, const QString& titel, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(eltern, titel, QString(), filter);
    }

    QString datei_zum_speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                                const QString& filter) override
    {
        QFileDialog dlg(eltern, titel, vorschlag, filter);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(QStringLiteral("qel"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        return dlg.selectedFiles().constFirst();
    }

    Antwort frage_ja_nein_abbrechen(QWidget* eltern, const Nachricht& n) override
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quarnel"), aus_cp1252(n.text), QMessageBox::NoButton,
                        eltern);
        QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(ja);
        box.setEscapeButton(abbrechen);
        box.exec();
        if (box.clickedButton() == ja) return Antwort::Ja;
        if (box.clickedButton() == nein) return Antwort::Nein;
        return Antwort::Abbrechen;
    }
};

DesktopDialoge g_desktop;
Dialogdienste* g_aktiv = nullptr;

} // namespace

Dialogdienste& dialogdienste() { return g_aktiv ? *g_aktiv : g_desktop; }

Dialogdienste* dialogdienste_setzen(Dialogdienste* d)
{
    Dialogdienste* vorher = g_aktiv;
    g_aktiv = d;
    return vorher;
}
