#pragma once

#include "app/einstellungsordner.h"

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>

// The user's configuration folder below a folder of the test for the
// lifetime of the object, so that tests running side by side never share
// their settings files.
class KonfigurationsordnerScope {
public:
    explicit KonfigurationsordnerScope(const std::filesystem::path& basis)
        : vorher_(qgetenv("XDG_CONFIG_HOME")), hatte_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((basis / "config").string()));
        ordner_ = einstellungsordner();
    }
    ~KonfigurationsordnerScope()
    {
        if (hatte_)
            qputenv("XDG_CONFIG_HOME", vorher_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    KonfigurationsordnerScope(const KonfigurationsordnerScope&) = delete;
    KonfigurationsordnerScope& operator=(const KonfigurationsordnerScope&) = delete;

    const std::filesystem::path& ordner() const { return ordner_; }

private:
    QByteArray vorher_;
    bool hatte_;
    std::filesystem::path ordner_;
};
