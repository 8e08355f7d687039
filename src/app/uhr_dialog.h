#pragma once

#include "app/countdown.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class CTamberView;
class CUhrDialog;
class QTimer;

// The clock's big number: the remaining seconds on two coloured frames,
// drawn only once the clock has shown it for the first time.
class CUhrDraw : public QWidget {
    Q_OBJECT
public:
    explicit CUhrDraw(QWidget* eltern = nullptr) : QWidget(eltern) {}
    CUhrDialog* dialog = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The countdown clock of a view ("Zeitanzeige"): a window of its own beside
// the main window that counts a game down, grows and shows a flashing
// number as the end comes near, and sounds a start and a stop signal.
// "Zeitanzeige schließen" also records in the program parameters that no
// clock is open; the close box and Escape only close. A closed clock deletes
// itself.
class CUhrDialog : public QDialog {
    Q_OBJECT
public:
    explicit CUhrDialog(CTamberView* view);
    ~CUhrDialog() override;

    // Seams for tests: the clock's time source and the maker of its sound
    // sink (called at the first signal; null: silent). Each returns the one
    // before; a null time source is the monotonic clock.
    using Signalfabrik = std::function<std::unique_ptr<Signalausgabe>()>;
    static Signalfabrik signalfabrik_setzen(Signalfabrik f);
    static Countdown::Zeitquelle zeitquelle_setzen(Countdown::Zeitquelle q);

    static constexpr int TAKT_MS = 320;

    const Countdown& countdown() const { return countdown_; }
    CTamberView* view() const;
    bool timer_aktiv() const;

    // The buttons.
    void zeit_starten();
    void timeout_starten();
    void timeout_beenden();
    void countdown_abbrechen();
    // One tick of the timer.
    void takt();
    // Stops the clock and lets it go (the view closing).
    void schliessen();

    // The size of the window and of the number as first laid out.
    QSize grundgroesse() const { return rect_fenster_.size(); }
    QRect grund_zeichnung() const { return rect_zeichnung_; }

    void accept() override;
    void reject() override;

private:
    void knoepfe_aktualisieren();
    void groesse_anpassen(int stufe);
    void zeit_anzeigen();
    void timer_starten();

    QPointer<CTamberView> view_;
    struct VerzoegerteSignale;
    std::unique_ptr<VerzoegerteSignale> signale_;
    Countdown countdown_;
    CUhrDraw* zeichnung_ = nullptr;
    QTimer* timer_ = nullptr;
    QRect rect_fenster_;
    QRect rect_zeichnung_;
    bool geometrie_gemerkt_ = false;
};
