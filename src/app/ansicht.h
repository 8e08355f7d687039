#pragma once

#include "app/aenderung.h"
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

    // A change of the document: repaints, and marks the layout stale when the
    // change touches it, so that it is laid out anew before the next paint.
    void OnUpdate(Aenderungen was);
    // The changes the view has been told of and not yet laid out for.
    Aenderungen ausstehende_aenderungen() const { return ausstehend_; }
    bool layout_veraltet() const { return ausstehend_ & LAYOUT_AENDERUNGEN; }

    // Deletes the team (in a pair tournament the two teams) the user picks,
    // after asking, on a scratch copy that replaces the tournament only when
    // the schedule could be rebuilt.
    void teams_loeschen();

    // The view's commands: the delay of the time plan and the deletion of teams.
    static std::span<const Befehlseintrag<CTamberView>> befehlstabelle();

private:
    CTamberDoc* dokument_;
    Aenderungen ausstehend_;
};
