#pragma once

#include "app/befehle.h"

#include <QWidget>

class CTamberDoc;
struct Turnier;

// The view of a document inside its window. It draws nothing yet and
// handles no command of its own; it is the first link of the command chain.
class CTamberView : public QWidget, public Befehlsziel {
    Q_OBJECT
public:
    CTamberView(CTamberDoc* dokument, QWidget* eltern = nullptr);
    ~CTamberView() override;

    CTamberDoc* GetDocument() const { return dokument_; }
    Turnier* get_turnier() const;

    bool befehl_status(int id, Befehlsstatus& st) override;
    void befehl_ausfuehren(int id) override;

private:
    CTamberDoc* dokument_;
};
