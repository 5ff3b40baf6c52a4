#include <testing/Files.h>

#include <QApplication>

#include <gtest/gtest.h>

// Every test runs without a display, without the user's devices, and with an application-data folder of its own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    const VqTolm::Testing::TemporaryFolder data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(data.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* setting : {"VANTOR_USB", "VANTOR_VISA_LIBRARY", "VANTOR_VISA_PORT"})
        qunsetenv(setting);

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
