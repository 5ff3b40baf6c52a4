/*
 * Checks the names, folders and files that saving a footprint produces: the file itself, the link
 * file in the device folder, the .latest marker of a history folder and the trimming of old
 * history files. Several tests start from the full footprint text, save it into a temporary folder
 * and read the result back. The link files go below the application data folder even when the
 * footprint itself is saved elsewhere.
 */
#include "FootprintTesting.h"

#include "files/CDfpHistory.h"

#include <platform/Folders.h>
#include <testing/Wait.h>

#include <QDateTime>

using namespace VqTarvik;
using namespace VqTolm::Testing;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using Files = FootprintTest;

std::string defaultFolder()
{
    return VqTolm::Platform::applicationDataFolder() + "/Kestrom/DeviceFootprint/";
}

} // namespace

TEST_F(Files, NamesComeFromTheDeviceOrElseTheMachine)
{
    CDeviceFootprint footprint;
    std::string folder;
    EXPECT_EQ(footprint.makeFileName(false), "DeviceFootprint__2019-04-07T09-05-00.xml");
    EXPECT_FALSE(footprint.getDeviceFolder(folder));

    footprint.applicationData.type.setValue("tool");
    footprint.applicationData.machineIdentification.machineId.setValue("m1");
    footprint.applicationData.machineIdentification.hostName.setValue("host");
    // Passing false keeps the creation date of 09:05:00 and passing true renews it, so only the
    // last name below shows 09-05-01.
    nextSecond();
    EXPECT_EQ(footprint.makeFileName(false), "DeviceFootprint_host_2019-04-07T09-05-00.xml");
    EXPECT_TRUE(footprint.getDeviceFolder(folder));
    EXPECT_EQ(folder, defaultFolder() + "tool_m1");

    footprint.deviceData.deviceId.setValue("P-S-C");
    EXPECT_EQ(footprint.makeFileName(true), "DeviceFootprint_P-S-C_2019-04-07T09-05-01.xml");
    // The device id takes precedence over the machine, and its last part is dropped: P-S-C gives
    // the folder P_S.
    EXPECT_TRUE(footprint.getLinkFilePath(folder));
    EXPECT_EQ(folder, defaultFolder() + "P_S/deviceFootprintLink.xml");
}

TEST_F(Files, TextsFromAFileCannotLeadIntoAnotherFolder)
{
    CDeviceFootprint footprint =
        parsed(replaced(replaced(fullFootprint, "P-S-C", "../../x-..\\y-"), "2019-04-07T09:05:00", "/../1"));
    // Slashes and backslashes turn into underscores, so the date /../1 ends up as _.._1 and the
    // name stays a single path component. The attribute in the file keeps the original text.
    EXPECT_EQ(footprint.makeFileName(false), "DeviceFootprint_.._.._x-.._y-__.._1.xml");

    const std::string target = makeFolder("target");
    ASSERT_TRUE(footprint.saveToFolder(target));
    EXPECT_THAT(filesIn(target), ElementsAre(footprint.getFileName()));
    EXPECT_THAT(contentOf(footprint.getFilePath()), HasSubstr("deviceId=\"../../x-..\\y-\""));
    EXPECT_THAT(filesIn(defaultFolder() + "T_.._.._x_.._y"), ElementsAre("deviceFootprintLink.xml"));

    // These ids hold no separator to replace and would name the folder itself or its parent, so
    // writing the link file has to fail.
    for (const char* machineId : {".", ".."}) {
        CDeviceFootprint machine;
        machine.applicationData.machineIdentification.machineId.setValue(machineId);
        EXPECT_FALSE(machine.saveToFolder(target));
        EXPECT_EQ(getLastError(), "Failed to save device footprint link file.");
    }
}

TEST_F(Files, ARelativePathIsLinkedAsAnAbsoluteOne)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    CDeviceFootprint footprint = parsed(fullFootprint);
    EXPECT_TRUE(footprint.saveToPath("bare.xml"));
    EXPECT_EQ(footprint.getFilePath(), "bare.xml");
    EXPECT_EQ(contentOf(defaultFolder() + "T_P_S/deviceFootprintLink.xml"),
              xmlHeader + "<DeviceFootprintReference>\n  <LatestDeviceFootprint path=\"" +
                  QDir::currentPath().toStdString() +
                  "/bare.xml\"/>\n  <DeviceFootprintHistoryFolder/>\n</DeviceFootprintReference>\n");
    // The working directory belongs to the whole process. The checks above are EXPECT, not ASSERT,
    // so a failed one does not return before this line.
    QDir::setCurrent(previous);
}

TEST_F(Files, AnUnsoundLatestFootprintCountsAsDifferent)
{
    const std::string history = makeFolder("history");
    CDeviceFootprint footprint = parsed(fullFootprint);
    EXPECT_TRUE(footprint.differsFromLatest(history, nullptr));
    ASSERT_TRUE(footprint.saveToHistory(history));
    EXPECT_FALSE(footprint.differsFromLatest(history, nullptr));

    const std::string path = footprint.getFilePath();
    setContent(path, replaced(contentOf(path), "warm", "cold"));
    EXPECT_TRUE(footprint.differsFromLatest(history, nullptr));
    // The marker holds a file name relative to the history folder.
    setContent(history + "/.latest", "missing.xml");
    EXPECT_TRUE(footprint.differsFromLatest(history, nullptr));
    EXPECT_EQ(getLastError(), "load file error, " + history + "/missing.xml");
    setContent(history + "/.latest", "");
    EXPECT_TRUE(footprint.differsFromLatest(history, nullptr));
    EXPECT_EQ(getLastError(), "read file error, " + history + "/.latest");
}

TEST_F(Files, TheTargetMayBeTheHistoryFolder)
{
    const std::string history = makeFolder("history");
    CDeviceFootprint footprint = parsed(fullFootprint);
    bool changed = false;
    // The trailing /. spells the same folder differently, so comparing the path texts would not
    // show that they are equal.
    EXPECT_TRUE(footprint.saveWithHistory(history + "/.", history, changed, nullptr));
    EXPECT_TRUE(changed);
    EXPECT_EQ(contentOf(footprint.getFilePath()), textOf(footprint));
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndItsSymbolicLink)
{
    const QString file = m_folder.path("Ger\u00E4t.xml");
    const QString link = m_folder.path("link.xml");
    writeFile(file, "old");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup));
    // Read back instead of reusing the flags set above, since Qt also reports the rights of the
    // current user.
    const QFile::Permissions permissions = QFile::permissions(file);
    ASSERT_TRUE(QFile::link(file, link));

    // Each pass writes its own path as content, so the second cannot succeed on what the first
    // left behind. Reading file after writing to link shows that the link was followed, not
    // replaced.
    for (const QString& path : {file, link}) {
        EXPECT_TRUE(CDeviceFootprint::writeTextFile(QFile::encodeName(path).toStdString(), path.toStdString()));
        EXPECT_EQ(readFile(file), path.toUtf8());
        EXPECT_EQ(QFile::permissions(file), permissions);
    }
}

TEST_F(Files, FailuresOfStreamAndMarkerAreReported)
{
    CDeviceFootprint footprint = parsed(fullFootprint);
    // A stream without a buffer has its badbit set from the start.
    std::ostream broken(nullptr);
    EXPECT_FALSE(footprint.writeToStream(broken, "stream", true));
    EXPECT_EQ(getLastError(), "save file error, stream");

    // A folder of that name keeps the marker file from being written.
    makeFolder("history/.latest");
    EXPECT_FALSE(footprint.saveToHistory(makeFolder("history")));
    EXPECT_EQ(getLastError(), "Failed to write .latest file for device footprint history.");
}

TEST_F(Files, TheHistoryIsOrderedByCreationAndTrimmedFromTheOldEnd)
{
    const std::string folder = makeFolder("history");
    setContent(folder + "/other.xml", "");
    setContent(folder + "/DeviceFootprint_z.xml", "");
    // File times are coarse, so wait until they have moved on.
    const QDateTime first = QFileInfo(m_folder.path("history/DeviceFootprint_z.xml")).lastModified();
    ASSERT_TRUE(waitUntil([&] {
        writeFile(m_folder.path("probe"), "x");
        return QFileInfo(m_folder.path("probe")).lastModified() > first;
    }));
    setContent(folder + "/DeviceFootprint_a.xml", "");
    // This file may get the same time as the one before, and then the name has to decide that b is
    // newer than a.
    setContent(folder + "/DeviceFootprint_b.xml", "");

    CDfpHistory history(folder);
    history.cleanup(3);
    EXPECT_THAT(history.getNewestFile(), EndsWith("_b.xml"));
    EXPECT_THAT(history.getFile(2), EndsWith("_z.xml"));
    history.cleanup(2);
    EXPECT_EQ(history.getFile(2), "");
    EXPECT_THAT(filesIn(folder), ElementsAre("DeviceFootprint_a.xml", "DeviceFootprint_b.xml", "other.xml"));
    history.cleanup(0);
    EXPECT_THAT(filesIn(folder), ElementsAre("other.xml"));
    EXPECT_FALSE(CDfpHistory(folder + "/missing").refresh());
}
