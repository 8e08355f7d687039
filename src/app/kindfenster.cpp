#include "app/kindfenster.h"

#include "app/ansicht.h"
#include "app/dokument.h"
#include "app/programmsymbol.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CTamberDoc* dokument, QWidget* eltern) : QMdiSubWindow(eltern), dokument_(dokument)
{
    setObjectName(QStringLiteral("CChildFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The sub-window takes the picture of its system menu when it is made,
    // before it has a parent to inherit one from: without its own it shows
    // the toolkit's logo.
    setWindowIcon(programmsymbol());
    view_ = new CTamberView(dokument, this);
    setWidget(view_);
}

void CChildFrame::ohne_frage_schliessen()
{
    ohne_frage_ = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* e)
{
    const bool letztes = dokument_->views().size() == 1 && dokument_->views().front() == view_;
    if (!ohne_frage_ && letztes && !dokument_->SaveModified(window())) {
        e->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(e);
}
