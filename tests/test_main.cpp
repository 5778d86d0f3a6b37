#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Take the decimal separator from the environment, as the program's
    // application object does; the code under test must not depend on it.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
