#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "app/qt_rueckfragen.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
CTamberApp* g_app = nullptr;
QWidget* hauptfenster() { return g_app ? g_app->hauptfenster() : nullptr; }
} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // The desktop's standard dialogs (file choosers) speak German when Qt's
    // translations are installed; the program's own texts do not need them.
    QTranslator qt_deutsch;
    if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_deutsch);

    QtRueckfragen rueckfragen_qt(&hauptfenster);
    RueckfragenScope rueckfragen_scope(rueckfragen_qt);

    CTamberApp app;
    g_app = &app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) return 1;
    const int ergebnis = QApplication::exec();
    g_app = nullptr;
    return ergebnis;
}
