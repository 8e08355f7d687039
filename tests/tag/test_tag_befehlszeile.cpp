// The program started from a terminal, as a new organiser first tries it.

#include "model/text_ids.h"
#include "model/texte.h"
#include "qtbasis/qt_text.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// "--help" and "-h" print the usage text and end with status 0, a wrong
// command line prints it on stderr and ends with status 2, also where there
// is no display to open a window on.
TEST(Befehlszeile, HilfeOhneAnzeige)
{
    const std::string hilfe = (aus_cp1252(lade_text(txt::DRUCK_AUFRUF)) + QLatin1Char('\n')).toStdString();
    struct Fall {
        QStringList argumente;
        int status;
        bool auf_stderr;
    };
    const Fall faelle[] = {
        {{"--help"}, 0, false},
        {{"-h"}, 0, false},
        {{"-p"}, 2, true},
        {{"-p", "a.qel", "b.qel"}, 2, true},
        {{"--print-to", "t.qel"}, 2, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(QUARNEL_PROGRAMM), f.argumente);
        ASSERT_TRUE(p.waitForStarted(10000));
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(10000);
            FAIL() << "still running: the program opened instead of printing its usage";
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), f.status);
        const std::string aus = QString::fromLocal8Bit(p.readAllStandardOutput()).toStdString();
        const std::string fehler = QString::fromLocal8Bit(p.readAllStandardError()).toStdString();
        EXPECT_EQ(aus, f.auf_stderr ? "" : hilfe);
        EXPECT_EQ(fehler, f.auf_stderr ? hilfe : "");
    }
}
