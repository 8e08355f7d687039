#include "app/anwendung.h"
#include "app/befehlszeile.h"
#include "app/hauptfenster.h"
#include "app/qt_rueckfragen.h"

#include <QApplication>

namespace {
CTamberApp* g_app = nullptr;
QWidget* hauptfenster() { return g_app ? g_app->hauptfenster() : nullptr; }
} // namespace

int main(int argc, char** argv)
{
    // The usage text, asked for or after a wrong command line, is printed
    // before the application object, which would need a display.
    QStringList roh;
    for (int i = 1; i < argc; ++i) roh << QString::fromLocal8Bit(argv[i]);
    if (ohne_anwendung_beantwortet(roh)) return *befehlszeile_ausfuehren(roh);

    QApplication qapp(argc, argv);
    QtRueckfragen rueckfragen_qt(&hauptfenster);
    RueckfragenScope rueckfragen_scope(rueckfragen_qt);

    CTamberApp app;
    const QStringList argumente = QApplication::arguments().mid(1);
    // Printing from the command line shows no main window and ends after the job.
    if (const std::optional<int> status = befehlszeile_ausfuehren(argumente)) return *status;
    g_app = &app;
    if (!app.InitInstance(argumente)) return 1;
    const int ergebnis = QApplication::exec();
    g_app = nullptr;
    return ergebnis;
}
