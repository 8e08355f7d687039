#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
QString lesen(const char* name)
{
    QFile f(QStringLiteral(QUARNEL_TESTDATEN "/../../src/resources/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}
} // namespace

// The menu entry starts the program with the chosen file, and the type it
// claims is the one that owns "*.qel".
TEST(Desktop, StartdateiUndDateitypPassenZusammen)
{
    const QString desktop = lesen("quarnel.desktop");
    const QString mime = lesen("quarnel-mime.xml");
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=quarnel %f\n")));
    const QRegularExpressionMatch typ = QRegularExpression(QStringLiteral("\nMimeType=([^;\n]+);")).match(desktop);
    ASSERT_TRUE(typ.hasMatch());
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"%1\">").arg(typ.captured(1))));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.qel\"/>")));
}
