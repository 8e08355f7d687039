#include "dialogs/ziffernfeld.h"

#include "qtbasis/dlg_hilfen.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

QLineEdit* ziffernfeld(QWidget* eltern, int id)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(dlg_objektname(id));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}
