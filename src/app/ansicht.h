#pragma once

#include "app/befehle.h"

#include <QWidget>

class CTamberDoc;
struct Turnier;

// The view of a document inside its window. It draws nothing yet and
// handles no command of its own; it is the first link of the command chain.
class CTamberView : public QWidget, public Befehlstabellenziel<CTamberView> {
    Q_OBJECT
public:
    CTamberView(CTamberDoc* dokument, QWidget* eltern = nullptr);
    ~CTamberView() override;

    CTamberDoc* GetDocument() const { return dokument_; }
    Turnier* get_turnier() const;

    // The view's commands: none yet.
    static std::span<const Befehlseintrag<CTamberView>> befehlstabelle() { return {}; }

private:
    CTamberDoc* dokument_;
};
