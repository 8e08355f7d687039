#pragma once

#include <QDialog>

#include <string_view>

// A small window without a caption bar that shows the progress of a long
// operation: a bar and one line of text. It opens centred on its parent as
// soon as it is made and does not block; whoever shows progress keeps the
// event loop busy, so each change is painted at once.
class fortschritt_dlg : public QDialog {
    Q_OBJECT
public:
    explicit fortschritt_dlg(QWidget* eltern = nullptr);

    // The range of the bar; the position goes to its lower end.
    void set_bereich(int unten, int oben);
    // A position outside the range is ignored.
    void set_pos(int position);
    // Windows-1252 text of the line.
    void set_text(std::string_view text);

private:
    int unten_ = 0;
    int oben_ = 0;
};
