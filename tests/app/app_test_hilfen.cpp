#include "app_test_hilfen.h"

#include "app/ansicht.h"
#include "app/dokument.h"
#include "app/hauptfenster.h"
#include "app/kindfenster.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstring>
#include <fstream>

bool AppTest::starten(const QStringList& argumente)
{
    app = std::make_unique<CTamberApp>(
        std::make_unique<QSettings>(pfad("einstellungen.ini"), QSettings::IniFormat));
    return app->InitInstance(argumente);
}

QSettings AppTest::einstellungen() const { return QSettings(pfad("einstellungen.ini"), QSettings::IniFormat); }

std::vector<CChildFrame*> AppTest::fenster() const
{
    std::vector<CChildFrame*> v;
    for (QMdiSubWindow* w : app->hauptfenster()->mdi()->subWindowList())
        if (auto* f = qobject_cast<CChildFrame*>(w)) v.push_back(f);
    return v;
}

QString AppTest::pfad(const std::string& name) const
{
    return QString::fromStdString((verzeichnis / name).string());
}

std::string turnierdatei_bytes(const Turnier& t, const std::string& kopf)
{
    Dateikopf k;
    std::memcpy(k.bytes.data(), kopf.data(), std::min<std::size_t>(8, kopf.size()));
    return turnierdatei_schreiben(t, k);
}

void dokument_mit_ansicht_oeffnen(const Turnier& t, const std::filesystem::path& datei,
                                  std::unique_ptr<CTamberDoc>& doc, std::unique_ptr<CTamberView>& view, int breite,
                                  int hoehe)
{
    std::ofstream(datei, std::ios::binary) << turnierdatei_bytes(t);
    view.reset();
    doc = std::make_unique<CTamberDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(QString::fromStdString(datei.string())));
    view = std::make_unique<CTamberView>(doc.get());
    view->resize(breite, hoehe);
    view->OnUpdate(Aenderung::Darstellung);
}

void zweimal_malen(CTamberView& view, QImage& bild)
{
    view.bild_zeichnen(bild);
    QCoreApplication::processEvents();
    view.bild_zeichnen(bild);
}

QString fixture_schreiben(const std::filesystem::path& datei, const std::string& name, const std::string& kopf)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, name);
    t->AnzTeams = 5;
    t->AnzFelder = 2;
    for (int i = 0; i < 5; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    datei_schreiben(datei, turnierdatei_bytes(*t, kopf));
    return QString::fromStdString(datei.string());
}
