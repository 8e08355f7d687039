#include "app/info_dlg.h"

#include "app/programmsymbol.h"
#include "dialogs/dlg_hilfen.h"
#include "model/ascii.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ID_VERSION = 1100;
constexpr int HAUPTVERSION = 4;
constexpr int NEBENVERSION = 0;
constexpr int VERSIONSNUMMER = 420;

// The internal number as hundreds, then the rest when there is one: 420 is "4.20".
std::string versionsnummer_text(int n)
{
    std::string s = ascii::zahl_text(n / 100);
    if (n % 100 != 0) s += "." + ascii::zahl_text(n % 100);
    return s;
}

} // namespace

std::string programm_versionstext()
{
    // TODO(names of rounds and tiers): the engine's get_versionstext once it
    // is there; until then the same "%d.%d.%s" composition here.
    return ascii::zahl_text(HAUPTVERSION) + "." + ascii::zahl_text(NEBENVERSION) + "." +
           versionsnummer_text(VERSIONSNUMMER);
}

CAboutDlg::CAboutDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(QStringLiteral("Info über Quarnel"));

    auto* symbol = new QLabel(this);
    symbol->setObjectName(dlg_objektname(128));
    symbol->setPixmap(programmsymbol().pixmap(32, 32));
    auto* version = new QLabel(this);
    version->setObjectName(dlg_objektname(ID_VERSION));

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(dlg_objektname(1));
    ok->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(symbol);
    zeile->addWidget(version, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zeile);
    layout->addWidget(knoepfe);

    dlg_set_text(this, ID_VERSION, "Quarnel Version " + programm_versionstext());
}
