#include "dialogs/ts_hlp_dlg.h"

#include "dialogs/hilfeseite.h"

TSHlpDlg::TSHlpDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("TSHlpDlg"));
    hilfeseite_bauen(
        this, "Hilfe / Turnierparameter",
        {
            {"Turniermodi",
             "Die Liste zeigt die Turniermodi, die das Programm für die Anzahl der Teams anbietet. Wird ein "
             "Modus gewählt, wird der Spielplan sofort neu berechnet; die Beschreibung des Modus und die "
             "Statistik zeigen dann die Werte des neuen Plans."},
            {"Formale Beschreibung",
             "Jede Runde steht in eckigen Klammern. In einer Runde stehen die Größen gleichrangiger Gruppen, "
             "die um dieselben Plätze spielen, in runden Klammern, durch Kommas getrennt; die erste Klammer "
             "spielt um die vorderen Plätze. \"(PLAZ)\" bildet Zweiergruppen für Platzierungsspiele, \"(X)\" "
             "steht für die Teams, die in dieser Runde ohne Spiel bleiben."},
            {"Beispiel",
             "[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)] für 15 Teams: In Runde 1 spielen drei Fünfergruppen "
             "A, B und C. In Runde 2 spielen die Ersten bis Dritten in drei Dreiergruppen um die Plätze 1 bis 9, "
             "so dass sich keine zwei Teams aus derselben Gruppe wieder treffen (A1, B2, C3 usw.); die Vierten "
             "und Fünften spielen in zwei Dreiergruppen um die Plätze 10 bis 15. In Runde 3 spielen die Ersten, "
             "die Zweiten und die Dritten der drei oberen Gruppen je eine Dreiergruppe um die Plätze 1 bis 3, "
             "4 bis 6 und 7 bis 9; die Teams der beiden unteren Gruppen spielen um die Plätze 10/11, 12/13 "
             "und 14/15."},
            {"Statistik / Weitere Parameter",
             "Die Statistik zeigt die Anzahl der Spiele, die durchschnittliche Spielzeit pro Team und die Dauer "
             "des Turniers ohne Pausen mit Beginn und Ende. Unter \"Felder\" werden die Anzahl der Felder und "
             "die Nummer des ersten Feldes eingestellt. \"Zeitplan/Pausen/Spieldauer...\" öffnet den Zeitplan, "
             "\"Verlängern...\" gibt der ersten Runde zusätzliche Spieltermine."},
        },
        363, 310);
}

void TSHlpDlg_zeigen(QWidget* eltern)
{
    TSHlpDlg dlg(eltern);
    dlg.exec();
}
