#include "tag/speicherkind.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// The days run in real windows on an X server. Without a display the
// application is made offscreen so that every day can say why it skips.
int main(int argc, char** argv)
{
    // The child of the killed save (see test_tag_speichern.cpp).
    if (argc == 3 && std::strcmp(argv[1], "--speicherkind") == 0) {
        QCoreApplication app(argc, argv);
        speicherkind(argv[2]);
    }
    bool nur_auflisten = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) nur_auflisten = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (nur_auflisten) return RUN_ALL_TESTS();
    const char* anzeige = std::getenv("DISPLAY");
    if (!anzeige || !*anzeige) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
