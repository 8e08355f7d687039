#include "app/einstellungsordner.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

std::filesystem::path einstellungsordner()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quarnel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnel"));
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .toStdString();
}
