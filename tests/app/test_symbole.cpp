#include "app/hauptfenster.h"
#include "app/kindfenster.h"
#include "app/programmsymbol.h"
#include "app_test_hilfen.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QToolBar>

#include <filesystem>
#include <string>

namespace {

// An icon theme of the test's own, or none at all, for the lifetime of the
// object; the process's theme settings come back afterwards.
class IconThemaScope {
public:
    IconThemaScope(const std::filesystem::path& suchpfad, const QString& name)
        : pfade_(QIcon::themeSearchPaths()), name_(QIcon::themeName())
    {
        QIcon::setThemeSearchPaths({QString::fromStdString(suchpfad.string())});
        QIcon::setThemeName(name);
    }
    ~IconThemaScope()
    {
        QIcon::setThemeSearchPaths(pfade_);
        QIcon::setThemeName(name_);
    }
    IconThemaScope(const IconThemaScope&) = delete;
    IconThemaScope& operator=(const IconThemaScope&) = delete;

private:
    QStringList pfade_;
    QString name_;
};

// Pixmaps hold premultiplied colours, so pictures compare in that form.
QImage vergleichbar(const QImage& b) { return b.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage bild(const QIcon& icon, QSize groesse = QSize(16, 15)) { return vergleichbar(icon.pixmap(groesse).toImage()); }

QImage eigenes_bild(const char* name)
{
    return vergleichbar(QImage(QStringLiteral(":/symbole/%1.png").arg(QString::fromLatin1(name))));
}

// Opaque pixels of exactly this colour.
int pixel_der_farbe(const QImage& b, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == (farbe | 0xFF000000u)) ++n;
    return n;
}

struct Symbolbefehl {
    int id;
    const char* name;
};
const Symbolbefehl SYMBOLBEFEHLE[] = {
    {57600, "document-new"}, {57601, "document-open"}, {57603, "document-save"}, {57635, "edit-cut"},
    {57634, "edit-copy"},    {57637, "edit-paste"},    {57607, "document-print"}, {57664, "help-about"},
};

} // namespace

// A bare X server has no icon theme: the tool bar shows our own pictures
// (once letters), each its own, and the tips stay the commands' texts.
TEST(Symbolleiste, OhneIconThemaZeigtSieEigeneBilder)
{
    TempVerzeichnis leer;
    IconThemaScope kein_thema(leer.pfad(), QStringLiteral("keins"));
    CMainFrame f;
    std::vector<QImage> gesehen;
    for (const Symbolbefehl& s : SYMBOLBEFEHLE) {
        SCOPED_TRACE(s.name);
        QAction* a = f.aktion(s.id);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(f.symbolleiste()->actions().contains(a));
        const QImage eigenes = eigenes_bild(s.name);
        ASSERT_FALSE(eigenes.isNull()) << "the picture is not linked into the program";
        EXPECT_EQ(bild(a->icon()), eigenes);
        EXPECT_FALSE(a->icon().pixmap(QSize(32, 30)).isNull());
        for (const QImage& b : gesehen) EXPECT_NE(bild(a->icon()), b);
        gesehen.push_back(bild(a->icon()));
    }
    EXPECT_EQ(f.aktion(57600)->toolTip(), QStringLiteral("Neu"));
    EXPECT_EQ(f.aktion(57600)->statusTip(), QStringLiteral("Erstellt ein neues Turnier"));
}

// A desktop with an icon theme: its picture wins where it has one, ours
// fills the gaps.
TEST(Symbolleiste, DasIconThemaDesDesktopsGehtVor)
{
    TempVerzeichnis themen;
    const auto ordner = themen / "testthema";
    std::filesystem::create_directories(ordner / "16x16" / "actions");
    datei_schreiben(ordner / "index.theme",
                    "[Icon Theme]\nName=Testthema\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage rot(16, 16, QImage::Format_ARGB32);
    rot.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(rot.save(QString::fromStdString((ordner / "16x16" / "actions" / "document-open.png").string())));
    IconThemaScope thema(themen.pfad(), QStringLiteral("testthema"));

    CMainFrame f;
    const QImage oeffnen = bild(f.aktion(57601)->icon());
    ASSERT_FALSE(oeffnen.isNull());
    EXPECT_EQ(pixel_der_farbe(oeffnen, qRgb(255, 0, 0)), oeffnen.width() * oeffnen.height());
    EXPECT_EQ(bild(f.aktion(57635)->icon()), eigenes_bild("edit-cut"));
}

// The system-menu corner of a maximised tournament window showed the
// toolkit's logo; every window (dialogs too) carries the program's icon.
TEST_F(AppTest, JedesFensterTraegtDasProgrammsymbol)
{
    ASSERT_TRUE(starten({fixture_schreiben(verzeichnis / "cup.qel", "Cup")}));
    ASSERT_EQ(fenster().size(), 1u);
    CChildFrame* kind = fenster().front();
    ASSERT_TRUE(kind->isMaximized());
    const QImage soll = bild(programmsymbol(), QSize(16, 16));
    EXPECT_EQ(bild(kind->windowIcon(), QSize(16, 16)), soll);
    EXPECT_EQ(bild(QApplication::windowIcon(), QSize(16, 16)), soll);
    EXPECT_EQ(bild(app->hauptfenster()->windowIcon(), QSize(16, 16)), soll);

    // The corner shows the window's picture: the ball's yellow.
    QWidget* ecke = app->hauptfenster()->menuBar()->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(ecke, nullptr);
    const QImage gezeigt = vergleichbar(ecke->grab().toImage());
    EXPECT_GT(pixel_der_farbe(gezeigt, qRgb(250, 200, 40)), 20);
}
