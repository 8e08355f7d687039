#pragma once

// PDF files the print tests write, read back with poppler's tools, and the
// application printer pointed at one.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>

namespace pdf_hilfen {

inline QString programm_ausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(30000)) << programm.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's page count; -1 without a file.
inline int pdf_seiten(const std::filesystem::path& pdf)
{
    if (!std::filesystem::exists(pdf)) return -1;
    const QString info = programm_ausgabe(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The first page's size in points.
inline QSizeF pdf_groesse(const std::filesystem::path& pdf)
{
    const QString info = programm_ausgabe(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The text of one page (counted from 1), or of all pages for 0, laid out.
inline QString pdf_text(const std::filesystem::path& pdf, int seite = 0)
{
    QStringList argumente;
    if (seite > 0) {
        const QString n = QString::number(seite);
        argumente << QStringLiteral("-f") << n << QStringLiteral("-l") << n;
    }
    argumente << QStringLiteral("-layout") << QString::fromStdString(pdf.string()) << QStringLiteral("-");
    return programm_ausgabe(QStringLiteral("pdftotext"), argumente);
}

// The text of one page in the order it was drawn.
inline QString pdf_text_in_folge(const std::filesystem::path& pdf, int seite)
{
    const QString n = QString::number(seite);
    return programm_ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                          QStringLiteral("-raw"),
                                                          QString::fromStdString(pdf.string()), QStringLiteral("-")});
}

// The texts of all pages in the order they were drawn, page by page, read in
// one run of the tool (it ends every page with a form feed).
inline QStringList pdf_texte_in_folge(const std::filesystem::path& pdf)
{
    QStringList seiten = programm_ausgabe(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-raw"), QString::fromStdString(pdf.string()),
                                           QStringLiteral("-")})
                             .split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.back().isEmpty()) seiten.removeLast();
    return seiten;
}

// The printer writes A4 portrait pages with 10 mm margins into the file.
inline void drucker_auf_pdf(QPrinter& p, const std::filesystem::path& pdf)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter));
    p.setPrintRange(QPrinter::AllPages);
}

} // namespace pdf_hilfen
