/*
 * Helpers for GUI tests. They find the modal window a script should answer and run the script on
 * it from a polling timer. They also drain posted events, and list and click buttons.
 * SkriptDialogdienste answers the file choosers and the save question from queues the test fills,
 * and records what it was given.
 */
#include "ui_test_hilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

QWidget* modales_fenster()
{
    QWidget* w = QApplication::activeModalWidget();
    // A window named "fortschritt_dlg" is never returned, so a script waits past a progress window
    // to the dialog it wants.
    return w && w->objectName() == QLatin1String("fortschritt_dlg") ? nullptr : w;
}

void bei_modalem_fenster(std::function<void(QWidget*)> skript)
{
    // The timer lives on the heap and is freed with deleteLater. Polling every 5 ms lets the
    // script run from inside the event loop of whatever exec() opens the window.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The count is shared so that every call of the copied lambda sees the same number of tries.
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, skript, versuche] {
        QWidget* w = modales_fenster();
        if (!w) {
            // A print's progress window counts no try: the job it shows may
            // run long before the window the script waits for opens.
            if (!QApplication::activeModalWidget() && ++*versuche > 1000) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "no modal window opened";
            }
            return;
        }
        // The timer stops before the script runs, since the script's own modal loops would
        // otherwise fire it again.
        timer->stop();
        timer->deleteLater();
        // QPointer turns null if the script deletes the window, so the check below never touches a
        // freed widget.
        QPointer<QWidget> fenster(w);
        skript(w);
        if (fenster && fenster->isVisible()) {
            ADD_FAILURE() << "the script left " << fenster->objectName().toStdString() << " open";
            if (auto* d = qobject_cast<QDialog*>(fenster.data()))
                d->reject();
            else
                fenster->close();
        }
    });
    timer->start();
}

void ereignisse_abarbeiten()
{
    for (int i = 0; i < 3; ++i) {
        // Deferred deletions are sent explicitly. Three rounds also let deletions queued by the
        // round before run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QStringList knopftexte(QWidget* fenster)
{
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(fenster) && b->inherits("QPushButton")) knoepfe.push_back(b);
    // Buttons are sorted top to bottom, then left to right, by their position within the window.
    std::sort(knoepfe.begin(), knoepfe.end(), [fenster](QAbstractButton* a, QAbstractButton* b) {
        const QPoint pa = a->mapTo(fenster, QPoint(0, 0));
        const QPoint pb = b->mapTo(fenster, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texte;
    for (QAbstractButton* b : knoepfe) texte << b->text();
    return texte;
}

void knopf_klicken(QWidget* fenster, const QString& text)
{
    // Any visible button counts here, not only push buttons, and the first one with exactly this
    // text is clicked.
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (b->text() == text && b->isVisibleTo(fenster)) {
            b->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

QString SkriptDialogdienste::datei_zum_oeffnen(QWidget*, const QString&, const QString& f)
{
    // The filter is recorded even when the call has no scripted answer.
    filter << f;
    if (oeffnen.empty()) {
        ADD_FAILURE() << "unscripted file chooser (open)";
        return {};
    }
    QString p = oeffnen.front();
    oeffnen.pop_front();
    return p;
}

QString SkriptDialogdienste::datei_zum_speichern(QWidget*, const QString&, const QString&, const QString& f)
{
    filter << f;
    if (speichern.empty()) {
        ADD_FAILURE() << "unscripted file chooser (save)";
        return {};
    }
    QString p = speichern.front();
    speichern.pop_front();
    return p;
}

Dialogdienste::Antwort SkriptDialogdienste::frage_ja_nein_abbrechen(QWidget*, const Nachricht& n)
{
    fragen.push_back(n);
    if (antworten.empty()) {
        ADD_FAILURE() << "unscripted save question: " << n.text;
        // With no scripted answer, the question is answered Abbrechen.
        return Antwort::Abbrechen;
    }
    Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}
