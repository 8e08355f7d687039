#include "app/einstellungsordner.h"
#include "model/font_parameter.h"
#include "model/prog_parameter.h"
#include "model/programmstart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// The tests run with a temporary HOME and XDG_CONFIG_HOME: the settings go
// below them, never into the working directory.
TEST(Einstellungsordner, ProgrammstartLiestAusDemKonfigurationsordner)
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(xdg, nullptr);
    const fs::path ordner = einstellungsordner();
    EXPECT_EQ(ordner, fs::path(xdg) / "Quarnel" / "Quarnel");

    fs::remove_all(ordner);
    FontParameter fp;
    fp.Size2 = 13;
    ASSERT_EQ(fp.speichern(ordner), 1); // creates the folder
    {
        std::ofstream f(ordner / "kq_prog_par.txt", std::ios::binary);
        f << "StartOfProgParameter\r\n   Flags = 1\r\nEndOfProgParameter\r\n";
    }
    programmstart(ordner);
    EXPECT_EQ(globale_fontparameter().Size2, 13);
    EXPECT_EQ(globale_progparameter().Flags, 1u);
    EXPECT_FALSE(fs::exists("kq_settings.txt"));
    fs::remove_all(ordner);
}
