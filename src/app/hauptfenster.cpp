#include "app/hauptfenster.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quarnel"));
    setObjectName(QStringLiteral("CMainFrame"));
    resize(1024, 700);
}
