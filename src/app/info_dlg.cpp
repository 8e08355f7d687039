#include "app/info_dlg.h"

#include "app/programmsymbol.h"
#include "qtbasis/dlg_hilfen.h"
#include "systems/version.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ID_VERSION = 1100;
} // namespace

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

    dlg_set_text(this, ID_VERSION, "Quarnel Version " + get_versionstext());
}
