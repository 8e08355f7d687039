#include "app/einstellungsordner.h"
#include "app/hauptfenster.h"
#include "model/programmstart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    programmstart(einstellungsordner());
    QApplication app(argc, argv);
    CMainFrame fenster;
    fenster.showMaximized();
    return QApplication::exec();
}
