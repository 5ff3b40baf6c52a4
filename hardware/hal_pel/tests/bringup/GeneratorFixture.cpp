/*
 * Builds the virtual generator that the bring-up tests share, and the hosting program that some of
 * them add. The constructor prepares a temporary installation, a register value and one memory
 * chip per module, all before a test starts the layer. A test may then change chips or registers,
 * and brings the layer up last.
 */
#include "GeneratorFixture.h"

#include <hal/IHwCommonCmdsIfc.h>
#include <taliq/TAVUtility.h>

namespace VqTolm::Testing {

TestHost::TestHost()
{
    // Both modules are set before the host is registered, so the layer finds them at once. The
    // destructor registers null, so two hosts must not overlap.
    m_busyModule = this;
    m_protectionModule = this;
    TAVUtility::setAnchorInterface(this);
}

TestHost::~TestHost()
{
    TAVUtility::setAnchorInterface(nullptr);
}

void TestHost::getVersionInfo(QString& version, QString& date, QString& platformVersion, QString* servicePack,
                              QString* patchVersion)
{
    version = "3.20";
    date = "2016-05-04";
    platformVersion = "7.1";
    // The last two texts are optional, and a caller may pass null for them.
    if (servicePack)
        *servicePack = "SP1";
    if (patchVersion)
        *patchVersion = "P2";
}

GeneratorFixture::GeneratorFixture()
{
    // The tests work on copies, so they can add or delete files without touching the shipped ones.
    for (const QString file : {"rc/vantor.ini", "rc/ModuleLoadList.xml", "ConfigFiles/EDreskCfgPEL.xml"})
        writeFile(installation.path(file), readFile(binFolder() + '/' + file));
    TAVProperties::setDataRoPath(installation.path());
    writeFile(bootFile("ifbo_pel_com_01_03_04.jbc"), "byte code");
    writeFile(bootFile("adu_pel_mod_01_03_04.bit"), "modulation");
    writeFile(bootFile("fsyn_pel_sio_01_03_04.bit"), "serial");

    board.registers().setValue(0, 0x0205);
    plugIn(320, "IFBO ", 5100'1001);
    plugIn(324, "FSYN");
    plugIn(325, "TMO", 5100'1701);
    plugIn(332, "ADU");
    plugIn(microwaveInterfaceDevice, "MWIF");
    plugIn(352, "DMA", 5100'1801);
    plugIn(360, "FILT");
    plugIn(detectorDevice, "DET");
}

Bytes GeneratorFixture::identity(const QString& name, std::uint32_t partNumber, std::uint32_t serialNumber)
{
    HwDatablockIdent block;
    block.setName(name);
    block.setPartNumber(partNumber);
    block.setVariant(2);
    block.setHardwareCode(1);
    block.setProductIndex(304);
    block.setSerialNumber(serialNumber);
    return block.getImage();
}

void GeneratorFixture::plugIn(unsigned device, const QString& name, std::uint32_t partNumber,
                              const Bytes& furtherBlocks)
{
    // Identity, further blocks and end marker are laid out in the order in which the layer reads
    // them. Plugging in the same device again replaces its chip, which is how a test adds blocks.
    chips[device] = std::make_shared<Chip>(device == microwaveInterfaceDevice ? Chip::Type::M25P80 : Chip::Type::X25xx,
                                           joined({identity(name, partNumber, device), furtherBlocks, endMarker}));
    board.serialBus().attach(device, 0, chips[device]);
}

int GeneratorFixture::bringUp(HwEHalState state)
{
    // The layer starts in the initial state first, so that initIfc does the actual step and its
    // result can be checked.
    return startLayerOnBoard(HwHalStateInitial).initIfc(state);
}

QStringList GeneratorFixture::hardwareList(std::uint32_t path)
{
    QString* list = nullptr;
    std::uint32_t count = 0;
    commands().getHardwareList(path, &list, &count);
    return takeList(list, count);
}

std::vector<std::string> GeneratorFixture::pages() const
{
    std::vector<std::string> texts;
    for (const Platform::MessageBox& box : desktop.boxes())
        texts.push_back((box.title + ": " + box.text).toStdString());
    return texts;
}

QStringList takeList(QString* list, std::uint32_t count)
{
    // The array is released with delete[] after its texts have been copied. An empty list must
    // come as null with a count of 0.
    const std::unique_ptr<QString[]> owned(list);
    EXPECT_EQ(list == nullptr, count == 0);
    return {list, list + count};
}

} // namespace VqTolm::Testing
