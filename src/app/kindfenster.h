#pragma once

#include <QMdiSubWindow>

class CTamberDoc;
class CTamberView;

// The window of one view: a sub-window of the main window's MDI area, opened
// maximised. Closing the last window of a modified document first asks
// whether to save it; Cancel keeps it open.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CTamberDoc* dokument, QWidget* eltern = nullptr);

    CTamberView* view() const { return view_; }
    CTamberDoc* dokument() const { return dokument_; }
    // Closes without asking (the document is being closed as a whole).
    void ohne_frage_schliessen();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    CTamberDoc* dokument_;
    CTamberView* view_;
    bool ohne_frage_ = false;
};
