// The program started from a terminal, as a new organiser first tries it.

#include "model/text_ids.h"
#include "model/texte.h"
#include "qtbasis/qt_text.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// "--help" and "-h" print the usage text and end with status 0, also where
// there is no display to open a window on.
TEST(Befehlszeile, HilfeOhneAnzeige)
{
    const QString erwartet = aus_cp1252(lade_text(txt::DRUCK_AUFRUF)) + QLatin1Char('\n');
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(QUARNEL_PROGRAMM), {QString::fromLatin1(option)});
        ASSERT_TRUE(p.waitForStarted(10000));
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(10000);
            FAIL() << "still running: the program opened instead of printing its usage";
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardOutput()).toStdString(), erwartet.toStdString());
        EXPECT_EQ(p.readAllStandardError().toStdString(), "");
    }
}
