#include "app/befehlszeile.h"

#include "app/dokument.h"
#include "app/druckjob.h"
#include "model/texte.h"
#include "qtbasis/qt_text.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstdio>

Programmaufruf programmaufruf_lesen(const QStringList& argumente)
{
    Programmaufruf a;
    if (argumente.isEmpty()) return a;
    for (const QString& s : argumente)
        if (s == QLatin1String("--help") || s == QLatin1String("-h")) return {Programmaufruf::Art::Hilfe, {}, {}, false};
    const QString& erstes = argumente.first();
    if (erstes == QLatin1String("-p")) {
        if (argumente.size() != 2) return {Programmaufruf::Art::Fehler, {}, {}, false};
        return {Programmaufruf::Art::Drucken, argumente[1], {}, false};
    }
    if (erstes == QLatin1String("--print-to")) {
        if (argumente.size() != 3) return {Programmaufruf::Art::Fehler, {}, {}, false};
        const bool pdf = argumente[2].endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        return {Programmaufruf::Art::Drucken, argumente[1], argumente[2], pdf};
    }
    // The window opens the first file named; other options are not ours.
    for (const QString& s : argumente)
        if (!s.startsWith(QLatin1Char('-'))) {
            a.datei = s;
            break;
        }
    return a;
}

bool ohne_anwendung_beantwortet(const QStringList& roh)
{
    switch (programmaufruf_lesen(roh).art) {
    case Programmaufruf::Art::Hilfe: return true;
    case Programmaufruf::Art::Fehler:
        // Only our print options count their arguments: an option after the
        // first may be the toolkit's, and then the count may still come right.
        return std::none_of(roh.begin() + 1, roh.end(), [](const QString& s) { return s.startsWith(QLatin1Char('-')); });
    case Programmaufruf::Art::Fenster:
    case Programmaufruf::Art::Drucken: break;
    }
    return false;
}

int befehlszeile_drucken(const Programmaufruf& aufruf)
{
    QPrinter& drucker = anwendungsdrucker();
    if (aufruf.pdf) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QDir::current().absoluteFilePath(aufruf.drucker));
        // A4 with the unprintable border a printer usually has.
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                          QPageLayout::Millimeter));
    } else {
        const QPrinterInfo info =
            aufruf.drucker.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(aufruf.drucker);
        if (info.isNull()) {
            if (aufruf.drucker.isEmpty())
                meldung_mit_parametern(txt::KEIN_STANDARDDRUCKER);
            else
                meldung_mit_parametern(txt::DRUCKER_UNBEKANNT, zu_cp1252(aufruf.drucker).c_str());
            return 1;
        }
        drucker.setOutputFormat(QPrinter::NativeFormat);
        drucker.setPrinterName(info.printerName());
    }
    auto dokument = std::make_unique<CTamberDoc>();
    if (!dokument->OnOpenDocument(datei_pfad(aufruf.datei))) return 1;
    // Not from a context menu: the selection is asked for, the printer
    // dialog is not. The file is never saved, though the selection's OK
    // marks the document modified.
    bool unvollstaendig = false;
    const int seiten =
        drucken(*dokument, nullptr, Druckweg::OhneDialog, false, 0, 0, drucker, nullptr, &unvollstaendig);
    // A job that left printouts out did not print what was asked.
    return seiten > 0 && !unvollstaendig ? 0 : 1;
}

std::optional<int> befehlszeile_ausfuehren(const QStringList& argumente)
{
    const Programmaufruf a = programmaufruf_lesen(argumente);
    const QByteArray hilfe = aus_cp1252(lade_text(txt::DRUCK_AUFRUF)).toLocal8Bit();
    switch (a.art) {
    case Programmaufruf::Art::Fenster: return std::nullopt;
    case Programmaufruf::Art::Drucken: return befehlszeile_drucken(a);
    case Programmaufruf::Art::Hilfe:
        std::fprintf(stdout, "%s\n", hilfe.constData());
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case Programmaufruf::Art::Fehler: break;
    }
    std::fprintf(stderr, "%s\n", hilfe.constData());
    return 2;
}
