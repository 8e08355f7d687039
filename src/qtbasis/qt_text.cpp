#include "qtbasis/qt_text.h"

#include "model/cp1252.h"

#include <QList>

QString aus_cp1252(std::string_view bytes)
{
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) s.append(QChar(static_cast<char16_t>(cp1252::zu_unicode(static_cast<unsigned char>(c)))));
    return s;
}

std::string zu_cp1252(const QString& text, bool* ersetzt)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    bool ers = false;
    for (char32_t cp : text.toUcs4()) {
        unsigned char b = 0;
        if (cp1252::aus_unicode(cp, b)) {
            out += static_cast<char>(b);
        } else {
            out += '?';
            ers = true;
        }
    }
    if (ersetzt) *ersetzt = ers;
    return out;
}
