#include "app/hauptfenster.h"
#include "model/programmstart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    programmstart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    QApplication::setOrganizationName(QStringLiteral("Quarnel"));
    CMainFrame fenster;
    fenster.showMaximized();
    return QApplication::exec();
}
