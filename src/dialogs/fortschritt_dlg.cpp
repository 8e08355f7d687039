#include "dialogs/fortschritt_dlg.h"

#include "qtbasis/dlg_hilfen.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ID_BALKEN = 1121;
constexpr int ID_TEXT = 1124;
} // namespace

fortschritt_dlg::fortschritt_dlg(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fortschritt_dlg"));
    setModal(false);

    // Without a caption bar the window needs an edge of its own.
    auto* rahmen = new QFrame(this);
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rahmen->setLineWidth(2);
    auto* balken = new QProgressBar(rahmen);
    balken->setObjectName(dlg_objektname(ID_BALKEN));
    balken->setRange(0, 0);
    balken->setValue(0);
    balken->setTextVisible(false);
    auto* zeile = new QLabel(rahmen);
    zeile->setObjectName(dlg_objektname(ID_TEXT));
    // The template's OK and Cancel buttons stay hidden.
    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    knoepfe->hide();

    auto* innen = new QVBoxLayout(rahmen);
    innen->addWidget(balken);
    innen->addWidget(zeile);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rahmen);
    dlg_groesse_setzen(this, 241, 57);

    if (eltern) {
        const QWidget* oben = eltern->window();
        move(oben->mapToGlobal(oben->rect().center()) - rect().center());
    } else if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
    show();
}

void fortschritt_dlg::set_bereich(int unten, int oben)
{
    unten_ = unten;
    oben_ = oben;
    if (auto* balken = qobject_cast<QProgressBar*>(dlg_item(this, ID_BALKEN))) {
        balken->setRange(unten, oben);
        balken->setValue(unten);
        balken->repaint();
    }
}

void fortschritt_dlg::set_pos(int position)
{
    if (position < unten_ || position > oben_) return;
    if (auto* balken = qobject_cast<QProgressBar*>(dlg_item(this, ID_BALKEN))) {
        balken->setValue(position);
        balken->repaint();
    }
}

void fortschritt_dlg::set_text(std::string_view text) { dlg_set_text(this, ID_TEXT, text); }
