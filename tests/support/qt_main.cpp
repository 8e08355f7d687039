#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    // Listing the tests must not need a display. InitGoogleTest removes the
    // flags it knows from argv, so look before it runs.
    bool nur_auflisten = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) nur_auflisten = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (nur_auflisten) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
