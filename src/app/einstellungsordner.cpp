/*
 * Names where the program keeps its settings, using QStandardPaths. Each function first sets the
 * application and organisation names that those paths are built from, so either one can be called
 * before any QApplication exists.
 */
#include "app/einstellungsordner.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace {
void namen_setzen()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quarnel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
}
} // namespace

std::filesystem::path einstellungsordner()
{
    namen_setzen();
    // The path is passed through the local file-name encoding before it becomes a
    // std::filesystem::path.
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .toStdString();
}

QString qt_einstellungsdatei()
{
    namen_setzen();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}
