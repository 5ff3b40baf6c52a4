/*
 * Supplies the sample document that the tests of reading, writing and comparing share. It fills
 * the nested elements and lists of a device footprint with short values, so that a test can
 * replace one fragment of the text and parse the result. The text serves as input and as expected
 * output: it is parsed into an object tree, written out again and compared as a whole. The include
 * has to come first, because a const at namespace scope is local to its file unless an extern
 * declaration precedes it, and other files use this one.
 */
#include "FootprintTesting.h"

namespace VqTolm::Testing {

// Keep the layout that the writer produces: two blanks per level, one element per line, this order
// of attributes, self-closed tags for elements without children, and a line feed after the root.
// Spellings such as kernvelVersion and the forms of the escapes in the note value belong to it,
// since the round trip compares them too. A checksum attribute must stay out, because the test
// cuts the written one out before it compares. Tests find a value by its text, often with the
// opening quote or the attribute name in front, so a new value should not repeat a fragment that
// they replace.
const std::string fullFootprint =
    xmlHeader + R"(<DeviceFootprint formatVersion="03.03" creationDate="2019-04-07T09:05:00" generatedBy="bench">
  <DeviceData deviceId="P-S-C" partChangeIndex="01.00" type="T" partName="Generator" productDate="2015-02-02" upgradeType="U" upgradePartNumber="up1" hostName="host1" aliasName="alias1">
    <TestInstructionList>
      <TestInstruction name="final" version="1.1"/>
    </TestInstructionList>
    <MaintenanceData operatingHours="120" makeAndBreakCycles="33">
      <Maintenances>
        <Maintenance responsiblePerson="Ada" maintenanceDate="2018-01-01" generatedBy="lab">
          <MaintenanceTasks>
            <MaintenanceTask name="fan" done="yes" result="ok"/>
          </MaintenanceTasks>
        </Maintenance>
      </Maintenances>
      <MaintenanceInfos>
        <MaintenanceInfo name="filter" value="clean">
          <Properties>
            <Property name="mesh" value="fine"/>
          </Properties>
        </MaintenanceInfo>
      </MaintenanceInfos>
    </MaintenanceData>
    <ServiceData>
      <Services>
        <Service serviceCode="17" serviceDate="2017-03-07"/>
      </Services>
    </ServiceData>
    <StatusMessageList>
      <StatusMessage message="warm" details="41 C" provider="sensor"/>
    </StatusMessageList>
    <NetworkInterfaces>
      <NetworkInterface ipAddress="192.0.2.1" ipAddressV6="::1" macAddress="02:00" description="LAN" type="wired"/>
    </NetworkInterfaces>
  </DeviceData>
  <HardwareData cpu="x" ramSize="8" ramManufacturer="m">
    <HardwareList>
      <Hardware id="1" productId="7" partNumber="1234.5678.02" sn="100001" partChangeIndex="03.07" hardwareCode="4" productDate="2016-11-24" readCode="2" testInstruction="12.5" name="Main" partName="RFMB" parentId="0" externConnected="false" connectorName="X1">
        <BPartIdentification name="Module" partNumber="M-1" sn="77" partChangeIndex="B" vendorName="Vendor" additionalInfo="none"/>
        <ProgrammableParts>
          <ProgrammablePart name="RFFPGA" version="5.1" partNumber="1111.2222.00" partChangeIndex="02.00"/>
        </ProgrammableParts>
        <MaintenanceData operatingHours="5" makeAndBreakCycles="-1"/>
        <ServiceData>
          <Services>
            <Service serviceCode="3" serviceDate="2018-05-06"/>
          </Services>
        </ServiceData>
        <Properties>
          <Property name="note" value="&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos; &#233;&#9;"/>
        </Properties>
      </Hardware>
      <Hardware id="2" productId="0" partNumber="2222.3333.04" sn="100002" partChangeIndex="01.01" hardwareCode="0" readCode="0" name="Synth" parentId="1" externConnected="true"/>
    </HardwareList>
    <ProductList>
      <Product id="7" partNumber="9999.0000.01" partChangeIndex="04.00" type="B1" partName="Option"/>
    </ProductList>
    <ComputerComponents>
      <ItemGroup type="disk" name="system">
        <Properties>
          <Property name="size" value="64"/>
        </Properties>
      </ItemGroup>
    </ComputerComponents>
  </HardwareData>
  <SoftwareData>
    <Bios name="BIOS" version="b1" partNumber="bp" partChangeIndex="bi"/>
    <OperatingSystem name="OS" version="o1" partNumber="op" partChangeIndex="oi" imageName="a" imageVersion="b" windowsSuiteMask="c" windowsProductType="d" servicePackDescription="e" servicePackMajorVersion="f" servicePackMinorVersion="g" systemWordSize="h" systemLanguage="i" kernelRelease="j" kernvelVersion="k" buildVersion="l">
      <HotfixList>
        <Hotfix hotfixId="H1" installedOn="2018-02-02"/>
      </HotfixList>
    </OperatingSystem>
    <SoftwareList>
      <Software name="Firmware" version="f1" status="active" licenseStatus="valid" partNumber="5555.6666.00" partChangeIndex="05.00" sn="9" vendorName="Kestrom" wordSize="64" configuration="full" releaseState="final" architecture="any">
        <SoftwareList>
          <Software name="Plugin" version="p1"/>
        </SoftwareList>
        <Properties>
          <Property name="build" value="12"/>
        </Properties>
      </Software>
    </SoftwareList>
  </SoftwareData>
  <ApplicationData partNumber="ap" partName="App" version="a1" type="tool">
    <MachineIdentification machineId="m1" secureMachineId="s1" hostName="host2" aliasName="alias2">
      <NetworkInterfaces>
        <NetworkInterface ipAddress="192.0.2.2"/>
      </NetworkInterfaces>
    </MachineIdentification>
    <StatusMessageList>
      <StatusMessage message="idle"/>
    </StatusMessageList>
  </ApplicationData>
  <ConnectedDeviceList>
    <ConnectedDevice formatVersion="03.02" creationDate="2019-01-01T00:00:00" generatedBy="T" boxNumber="2">
      <DeviceData deviceId="Q-R-D" productDate="2014-04-04"/>
    </ConnectedDevice>
  </ConnectedDeviceList>
</DeviceFootprint>
)";

} // namespace VqTolm::Testing
