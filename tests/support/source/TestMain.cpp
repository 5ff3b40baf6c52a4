#include <testing/Files.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Gives each test an application-data folder of its own, so that the files which the program writes there (settings,
/// stored properties, the error log, footprints) reach no later test, and nothing has to be put back. The log folder
/// is the exception: the program opens each log at its first line and keeps it, so all tests share one log folder,
/// where each finds what it wrote. The low-level settings are kept there too, so their file is put back as each test
/// found it, bytes or absence. The folders stay until the test program ends, since objects that live as long as the
/// process may still name a file in the folder of the test that made them.
class OwnDataFolder : public testing::EmptyTestEventListener
{
public:
    explicit OwnDataFolder(const QString& root) : m_root(root)
    {
        QDir().mkpath(logFolder(m_root));
        use(m_root);
    }

private:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_lowlevel.reset();
        if (QFile::exists(lowlevelFile()))
            m_lowlevel = VqTolm::Testing::readFile(lowlevelFile());
        const QString folder = m_root + "/test" + QString::number(++m_tests);
        QDir().mkpath(folder + "/Vantor");
        QFile::link(logFolder(m_root), logFolder(folder));
        use(folder);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        use(m_root);
        putBackLowlevelFile();
    }

    void putBackLowlevelFile() const
    {
        const QString file = lowlevelFile();
        if (!m_lowlevel) {
            QFile::remove(file);
            return;
        }
        if (QFile::exists(file) && VqTolm::Testing::readFile(file) == *m_lowlevel)
            return;
        // The settings reader reads a file again only when its size or its time has changed, so the bytes put back
        // must not keep the time of those they replace.
        const QDateTime replaced = QFileInfo(file).lastModified();
        VqTolm::Testing::writeFile(file, *m_lowlevel);
        QFile restored(file);
        if (replaced.isValid() && QFileInfo(file).lastModified() <= replaced && restored.open(QIODevice::Append))
            restored.setFileTime(replaced.addMSecs(1), QFileDevice::FileModificationTime);
    }

    QString lowlevelFile() const { return logFolder(m_root) + "/Lowlevel.ini"; }
    static QString logFolder(const QString& dataFolder) { return dataFolder + "/Vantor/log"; }
    static void use(const QString& dataFolder) { qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder)); }

    const QString m_root;
    int m_tests = 0;
    std::optional<QByteArray> m_lowlevel; ///< none when the test found no file
};

} // namespace

// Every test runs without a display, without the user's devices, and with an application-data folder of its own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    const VqTolm::Testing::TemporaryFolder data;
    testing::UnitTest::GetInstance()->listeners().Append(new OwnDataFolder(data.path("data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(data.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* setting : {"VANTOR_USB", "VANTOR_VISA_LIBRARY", "VANTOR_VISA_PORT"})
        qunsetenv(setting);

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
