#pragma once

#include "../dialogs/ui_test_hilfen.h"
#include "app/anwendung.h"
#include "support/rueckfragen_recorder.h"
#include "support/temp_verzeichnis.h"

#include <QImage>
#include <QSettings>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class CChildFrame;
struct Turnier;

// The program as the user starts it, in a fresh working directory, with the
// engine's messages recorded, the desktop's dialogs scripted and the recent
// files in a settings file of its own.
class AppTest : public ::testing::Test {
protected:
    TempVerzeichnis verzeichnis;
    RecorderScope r;
    DialogdiensteSkript dd;
    std::unique_ptr<CTamberApp> app;

    // CTamberApp and InitInstance with the arguments; their result.
    bool starten(const QStringList& argumente = {});
    QSettings einstellungen() const;

    // The MDI windows of the main window, as document windows.
    std::vector<CChildFrame*> fenster() const;
    QString pfad(const std::string& name) const;
};

// A tournament file: the head bytes, then the tournament's section.
std::string turnierdatei_bytes(const Turnier& t, const std::string& kopf = std::string(8, '\0'));
class CTamberDoc;
class CTamberView;
// The tournament written into the file, opened in a new document and shown
// in a new view of that size with its layout done (nothing painted yet).
// doc and view are replaced; a failed open is a test failure.
void dokument_mit_ansicht_oeffnen(const Turnier& t, const std::filesystem::path& datei,
                                  std::unique_ptr<CTamberDoc>& doc, std::unique_ptr<CTamberView>& view,
                                  int breite = 1000, int hoehe = 700);
// Two paints into bild, as the program makes them: the first measures the fonts.
void zweimal_malen(CTamberView& view, QImage& bild);
// A small tournament named so, written into the file; returns its path.
QString fixture_schreiben(const std::filesystem::path& datei, const std::string& name,
                          const std::string& kopf = std::string(8, '\0'));
