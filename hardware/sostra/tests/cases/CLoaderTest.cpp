#include "Installation.h"

#include <sostra/CLoader.h>
#include <sostra/CLoaderInterface.h>
#include <sostra/CMessageZar.h>

#include <gtest/gtest.h>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

struct RecordingSink : CMessageZar
{
    void println(int, const char* text, int, int, const char*, int) override { lines += text; }

    QStringList lines;
};

struct Object : IClass
{
    explicit Object(int id) : classId(id) {}
    int getVersion() override { return 5; }
    int getClassId() override { return classId; }

    int classId;
};

class CLoaderTest : public testing::Test
{
protected:
    void installPlugin(const QString& baseName, const QByteArray& list, const char* library = "TestPlugin")
    {
        folder.install(library, baseName + ".so");
        writeFile(folder.path(baseName + ".lst"), list);
    }

    CLoaderInterface& defaultInterface() { return *loader->getLoaderInterface(nullptr); }

    static IClass* create(CLoaderInterface& from, int classId, int version = 1, int* otherId = nullptr)
    {
        return from.createObject(classId, version, otherId, nullptr, nullptr, nullptr);
    }

    static bool provides(CLoaderInterface& from, int classId)
    {
        return from.releaseObject(create(from, classId)) == CLoaderInterface::Released;
    }

    const ModuleTalk talk;
    Installation folder;
    RecordingSink sink;
    std::unique_ptr<CLoader> loader =
        std::make_unique<CLoader>(&sink, qPrintable(folder.path()), qPrintable(folder.path("Plugins")));
};

TEST_F(CLoaderTest, LoadsALibraryOnceAtTheFirstRequestForAListedClass)
{
    installPlugin("abc", "7\r\n1000\n-3\n 8 \n0\n9\n");
    installPlugin("commented", "#\n10\n");
    CLoaderInterface& objects = defaultInterface();
    for (const int unlisted : {-3, 0, 1000, 9, 10})
        EXPECT_FALSE(provides(objects, unlisted));
    EXPECT_EQ(sink.lines, QStringList({"CLoader: class ID 9 not found.", "CLoader: class ID 10 not found."}));
    EXPECT_EQ(takeCalls(), "");

    EXPECT_TRUE(provides(objects, 7));
    EXPECT_TRUE(provides(objects, 8));
    EXPECT_EQ(sink.lines.last(), "CLoader: " + folder.path("abc.dll") + " successfully loaded.");
    loader.reset();
    EXPECT_EQ(takeCalls(), "start, delete 7, delete 8, end");
}

TEST_F(CLoaderTest, ReleasesAnObjectOfTheWrongVersionOrClass)
{
    installPlugin("abc", "7\n8\n");
    EXPECT_EQ(create(defaultInterface(), 7, 2), nullptr);
    EXPECT_EQ(sink.lines.last(), "CLoader: version missmatch for class ID 7, requested: 2, provided: 1");
    for (int otherId : {8, -1}) {
        EXPECT_EQ(create(defaultInterface(), 7, 1, &otherId), nullptr);
        EXPECT_EQ(sink.lines.last(),
                  QString("CLoader: missmatch of class ID, requested: 7, provided: %1").arg(otherId));
    }
    EXPECT_EQ(takeCalls(), "start, delete 7, delete 8");
}

TEST_F(CLoaderTest, SaysWhyALibraryIsOfNoUse)
{
    writeFile(folder.path("missing.lst"), "1\n");
    installPlugin("noEntry", "2\n", "TestLayer");
    installPlugin("noExports", "3\n");
    qApp->setProperty(pluginExportsNothing, true);
    int classId = 0;
    for (const char* reason : {"Failed to load", "Failed to aquire function", "Failed to obtain export interface."}) {
        sink.lines.clear();
        EXPECT_EQ(defaultInterface().createObjectChecked(++classId, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
        ASSERT_EQ(sink.lines.size(), 4);
        EXPECT_TRUE(sink.lines[1].contains(reason)) << reason;
        EXPECT_EQ(sink.lines[3], QString("CLoader: requested object for class ID %1 not created.").arg(classId));
    }
}

TEST_F(CLoaderTest, NamedInterfacesSeeTheirOwnFolderAndTheDefaultOne)
{
    installPlugin("common", "7\n");
    installPlugin("Plugins/left/own", "8\n");
    installPlugin("Plugins/right/own", "9\n");
    CLoaderInterface& left = *loader->getLoaderInterface("left");
    CLoaderInterface& right = *defaultInterface().getLoaderInterface("right");
    EXPECT_TRUE(provides(left, 7) && provides(left, 8) && provides(right, 9) && provides(defaultInterface(), 7));
    EXPECT_FALSE(provides(left, 9) || provides(defaultInterface(), 8));

    EXPECT_EQ(loader->getLoaderInterface("absent"), nullptr);
    EXPECT_EQ(sink.lines.last(), "CLoader: Error reading directory " + folder.path("Plugins/absent/."));

    int interfaces = 3;
    while (interfaces < 1000 && loader->getLoaderInterface("left"))
        ++interfaces;
    EXPECT_EQ(interfaces, 200);
    left.releaseLoaderInterface(&defaultInterface());
    EXPECT_EQ(loader->getLoaderInterface("left"), nullptr);
    left.releaseLoaderInterface(&left);
    EXPECT_NE(loader->getLoaderInterface("left"), nullptr);
}

TEST_F(CLoaderTest, RegisteredObjectsOfANamedInterfaceHideTheCommonOnes)
{
    installPlugin("Plugins/left/own", "8\n");
    CLoaderInterface& left = *loader->getLoaderInterface("left");
    Object common(29), own(29), tooHigh(30), negative(-1);
    for (Object* refused : {&tooHigh, &negative, static_cast<Object*>(nullptr)}) {
        EXPECT_EQ(loader->registerObject(refused), 1);
        EXPECT_EQ(left.registerObject(refused), 1);
        EXPECT_EQ(defaultInterface().unregisterObject(refused), 1);
    }
    EXPECT_EQ(defaultInterface().registerObject(&common), 0);
    EXPECT_EQ(loader->registerObject(&own), 1);
    EXPECT_EQ(left.registerObject(&own), 0);
    EXPECT_EQ(left.getObject(29, 5), &own);
    EXPECT_EQ(left.getObject(29, 4), nullptr);
    EXPECT_EQ(defaultInterface().getObject(29), &common);
    EXPECT_EQ(left.unregisterObject(&own), 0);
    EXPECT_EQ(left.getObject(29), &common);
    EXPECT_EQ(left.releaseObject(new Object(12)), CLoaderInterface::DeletedWithoutProvider);
}

TEST_F(CLoaderTest, StopsUnloadingAtAPluginThatThrows)
{
    installPlugin("a", "1\n");
    installPlugin("b", "2\n");
    EXPECT_TRUE(provides(defaultInterface(), 1) && provides(defaultInterface(), 2));
    takeCalls();
    qApp->setProperty(pluginThrowsAtEnd, true);
    testing::internal::CaptureStderr();
    loader.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still busy\n");
    EXPECT_EQ(takeCalls(), "end");
}

} // namespace
