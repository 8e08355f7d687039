#include "app/programmsymbol.h"

#include "app/befehle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap zeichen(const QString& text, QColor farbe)
{
    QPixmap p(16, 15);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f = g.font();
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    g.setPen(farbe);
    g.drawText(p.rect(), Qt::AlignCenter, text);
    return p;
}

} // namespace

QIcon programmsymbol()
{
    QIcon icon;
    for (int groesse : {16, 32, 48, 64}) {
        QPixmap p(groesse, groesse);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        const QRectF ball(1, 1, groesse - 2, groesse - 2);
        g.setBrush(QColor(250, 200, 40));
        g.setPen(QPen(QColor(30, 60, 140), groesse / 16.0 + 0.5));
        g.drawEllipse(ball);
        // The seams of a volleyball.
        QPainterPath naht;
        naht.moveTo(ball.center());
        naht.cubicTo(ball.center() + QPointF(groesse * 0.1, -groesse * 0.3), ball.topRight(), ball.topRight());
        naht.moveTo(ball.center());
        naht.cubicTo(ball.center() + QPointF(-groesse * 0.35, 0), ball.bottomLeft(), ball.bottomLeft());
        naht.moveTo(ball.center());
        naht.cubicTo(ball.center() + QPointF(groesse * 0.2, groesse * 0.3), ball.bottomRight(), ball.bottomRight());
        g.setBrush(Qt::NoBrush);
        g.drawPath(naht);
        g.end();
        icon.addPixmap(p);
    }
    return icon;
}

QIcon befehlssymbol(int id)
{
    struct Symbol {
        int id;
        const char* thema;
        const char* ersatz;
    };
    static const Symbol symbole[] = {
        {cmd::DATEI_NEU, "document-new", "N"},   {cmd::DATEI_OEFFNEN, "document-open", "Ö"},
        {cmd::DATEI_SPEICHERN, "document-save", "S"}, {cmd::AUSSCHNEIDEN, "edit-cut", "X"},
        {cmd::KOPIEREN, "edit-copy", "C"},       {cmd::EINFUEGEN, "edit-paste", "V"},
        {cmd::DRUCKEN, "document-print", "P"},   {cmd::INFO, "help-about", "?"},
    };
    for (const Symbol& s : symbole) {
        if (s.id != id) continue;
        const QIcon thema = QIcon::fromTheme(QString::fromLatin1(s.thema));
        if (!thema.isNull()) return thema;
        return QIcon(zeichen(QString::fromUtf8(s.ersatz), QColor(30, 60, 140)));
    }
    return {};
}
