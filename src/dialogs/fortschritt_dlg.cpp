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

#include <algorithm>

namespace {
constexpr int ID_BALKEN = 1121;
constexpr int ID_TEXT = 1124;

QAbstractButton* knopf(const QDialogButtonBox& knoepfe, QDialogButtonBox::ButtonRole rolle)
{
    for (QAbstractButton* k : knoepfe.buttons())
        if (knoepfe.buttonRole(k) == rolle) return k;
    return nullptr;
}
} // namespace

fortschritt_dlg::fortschritt_dlg(QWidget* eltern, bool abbrechbar)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint), abbrechbar_(abbrechbar)
{
    setObjectName(QStringLiteral("fortschritt_dlg"));
    // Stoppable, it keeps every other window from input while it is open,
    // as the operation it shows must not meet changes made meanwhile.
    setModal(abbrechbar);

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
    // The template's OK button stays hidden; its Cancel button only shows
    // where the operation can be stopped.
    knoepfe_ = dlg_ok_abbrechen_knoepfe(this);
    knopf(*knoepfe_, QDialogButtonBox::AcceptRole)->hide();
    knoepfe_->setVisible(abbrechbar);

    auto* innen = new QVBoxLayout(rahmen);
    innen->addWidget(balken);
    innen->addWidget(zeile);
    innen->addWidget(knoepfe_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rahmen);
    dlg_groesse_setzen(this, 241, 57);
    if (abbrechbar) resize(width(), std::max(height(), sizeHint().height()));

    if (eltern) {
        const QWidget* oben = eltern->window();
        move(oben->mapToGlobal(oben->rect().center()) - rect().center());
    } else if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
    show();
    if (abbrechbar) {
        // Esc reaches it wherever the input was.
        raise();
        activateWindow();
        knopf(*knoepfe_, QDialogButtonBox::RejectRole)->setFocus();
    }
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

void fortschritt_dlg::reject()
{
    // Esc, the button and closing the window: the window stays until its
    // operation ends, which a stop ends at its next step.
    if (!abbrechbar_ || abgebrochen_) return;
    abgebrochen_ = true;
    knopf(*knoepfe_, QDialogButtonBox::RejectRole)->setEnabled(false);
}
