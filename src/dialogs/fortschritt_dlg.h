#pragma once

#include <QDialog>

#include <string_view>

class QDialogButtonBox;

// A small window without a caption bar that shows the progress of a long
// operation: a bar and one line of text. It opens centred on its parent as
// soon as it is made and does not block; whoever shows progress keeps the
// event loop busy, so each change is painted at once.
//
// An operation the user may stop makes it with abbrechbar: it then shows
// its "Abbrechen" button and takes the input of every other window while it
// is open (they still paint); the button or Esc mark it stopped, and the
// operation asks abgebrochen() between its steps. Otherwise neither Esc nor
// closing the window hides it: the operation it belongs to ends it.
class fortschritt_dlg : public QDialog {
    Q_OBJECT
public:
    explicit fortschritt_dlg(QWidget* eltern = nullptr, bool abbrechbar = false);

    // The range of the bar; the position goes to its lower end.
    void set_bereich(int unten, int oben);
    // A position outside the range is ignored.
    void set_pos(int position);
    // Windows-1252 text of the line.
    void set_text(std::string_view text);

    bool abgebrochen() const { return abgebrochen_; }

public slots:
    void reject() override;

private:
    int unten_ = 0;
    int oben_ = 0;
    bool abbrechbar_ = false;
    bool abgebrochen_ = false;
    QDialogButtonBox* knoepfe_ = nullptr;
};
