#include "dialogs/hilfe_allg_dlg.h"

#include "dialogs/hilfeseite.h"

HilfeAllgDlg::HilfeAllgDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("HilfeAllgDlg"));
    hilfeseite_bauen(
        this, "Hilfe",
        {
            {"Menüs \"Datei\", \"Bearbeiten\" und \"Ansicht\"",
             "Diese Menüs arbeiten wie in anderen Programmen üblich. Im Menü \"Datei\" wird ein Turnier neu "
             "angelegt, geöffnet, gespeichert, exportiert und gedruckt, im Menü \"Ansicht\" werden die "
             "Symbolleiste und die Statusleiste ein- und ausgeblendet. Die Befehle des Menüs \"Bearbeiten\" "
             "sind vorhanden, lassen sich aber nicht wählen."},
            {"Menü \"Anzeigen\"",
             "Hier wird gewählt, was das Turnierfenster zeigt: den Spielplan mit einer Spalte pro Feld oder "
             "einer Zeile pro Spiel, die Gruppeneinteilung, die Tabellen, die Spielergebnisse, den Endstand "
             "oder den Turniermodus. Ein Klick auf ein Spiel im Spielplan oder in den Spielergebnissen öffnet "
             "die Eingabe seines Ergebnisses, sobald die Ergebniseingabe begonnen hat. Der Bildschirm zeigt "
             "weniger als der Ausdruck: Ergebnismatrix, Zeitpläne der Teams und Spielberichtsbögen gibt es "
             "nur auf Papier."},
            {"Menü \"Runde\"",
             "Mit \"Runde 1\", \"Runde 2\" usw. wird die Runde gewählt, die das Fenster zeigt. "
             "\"Ergebniseingabe beginnen\" startet das Turnier: Danach lassen sich \"Turnierparameter...\" und "
             "\"Zeitplan/Spieldauer...\" nicht mehr öffnen, und es können keine Teams mehr hinzugefügt oder "
             "gelöscht werden. \"Runde beenden\" schließt die gewählte Runde ab und setzt die Teams nach ihren "
             "Plätzen in die nächste Runde. Das geht erst, wenn die vorige Runde abgeschlossen ist und jedes "
             "Spiel der Runde ein Ergebnis hat; die letzte Runde wird nicht beendet."},
            {"Wichtige Hinweise",
             "Das Anlegen eines Turniers kann bei vielen Teams einige Sekunden dauern. Öffnen Sie nach dem "
             "Anlegen eines Turniers jeden Dialog des Menüs \"Einstellungen\" und prüfen Sie die Werte, bevor "
             "die Ergebniseingabe beginnt. Wählen Sie vor dem Drucken im Dialog \"Drucken\" aus, was "
             "ausgedruckt werden soll."},
        },
        378, 282);
}

void HilfeAllgDlg_zeigen(QWidget* eltern)
{
    HilfeAllgDlg dlg(eltern);
    dlg.exec();
}
