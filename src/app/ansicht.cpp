#include "app/ansicht.h"

#include "app/dokument.h"

CTamberView::CTamberView(CTamberDoc* dokument, QWidget* eltern) : QWidget(eltern), dokument_(dokument)
{
    setObjectName(QStringLiteral("CTamberView"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    dokument_->view_hinzufuegen(this);
}

CTamberView::~CTamberView() { dokument_->view_entfernen(this); }

Turnier* CTamberView::get_turnier() const { return dokument_->get_turnier(); }

void CTamberView::OnUpdate(Aenderungen was)
{
    ausstehend_ |= was;
    update();
}
