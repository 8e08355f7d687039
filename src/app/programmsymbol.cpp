#include "app/programmsymbol.h"

#include "app/befehle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// Outside any namespace: the macro declares the resource's initialiser.
static void eigene_symbole_einbinden() { Q_INIT_RESOURCE(symbole); }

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
        const char* name;  // freedesktop name, and the file name of our own picture
    };
    static const Symbol symbole[] = {
        {cmd::DATEI_NEU, "document-new"}, {cmd::DATEI_OEFFNEN, "document-open"},
        {cmd::DATEI_SPEICHERN, "document-save"}, {cmd::AUSSCHNEIDEN, "edit-cut"},
        {cmd::KOPIEREN, "edit-copy"}, {cmd::EINFUEGEN, "edit-paste"},
        {cmd::DRUCKEN, "document-print"}, {cmd::INFO, "help-about"},
    };
    // The pictures live in the static UI library, which nothing else would
    // make the linker keep.
    static const bool eingebunden = (eigene_symbole_einbinden(), true);
    (void)eingebunden;
    for (const Symbol& s : symbole) {
        if (s.id != id) continue;
        const QString name = QString::fromLatin1(s.name);
        const QIcon thema = QIcon::fromTheme(name);
        if (!thema.isNull()) return thema;
        // A bare X server has no icon theme: our own pictures, the same size as
        // the tool bar's buttons, and twice that for a high-resolution screen.
        QIcon eigenes;
        eigenes.addFile(QStringLiteral(":/symbole/%1.png").arg(name));
        eigenes.addFile(QStringLiteral(":/symbole/%1@2x.png").arg(name));
        return eigenes;
    }
    return {};
}
