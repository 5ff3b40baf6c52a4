#pragma once

#include <morrin/CElementNodeList.h>

// The elements below "DeviceData" and "ApplicationData". isSameItem() is the key by which the comparison rules pair
// the items of two lists.

namespace VqTarvik {

class CProperty : public CTaggedElement<CProperty>
{
public:
    static constexpr const char* tag = "Property";

    CAttribute name{"name"};
    CAttribute value{"value"};

private:
    Attributes registerAttributes() override { return {&name, &value}; }
};

class CProperties : public CTaggedList<CProperties, CProperty>
{
public:
    static constexpr const char* tag = "Properties";
};

class CTestInstruction : public CTaggedElement<CTestInstruction>
{
public:
    static constexpr const char* tag = "TestInstruction";

    CAttribute name{"name"};
    CAttribute version{"version"};

private:
    Attributes registerAttributes() override { return {&name, &version}; }
};

class CTestInstructionList : public CTaggedList<CTestInstructionList, CTestInstruction>
{
public:
    static constexpr const char* tag = "TestInstructionList";
};

class CMaintenanceTask : public CTaggedElement<CMaintenanceTask>
{
public:
    static constexpr const char* tag = "MaintenanceTask";

    bool isSameItem(const CMaintenanceTask& other) const { return matches(name, other.name); }

    CAttribute name{"name"};
    CAttribute done{"done"};
    CAttribute result{"result"};

private:
    Attributes registerAttributes() override { return {&name, &done, &result}; }
};

class CMaintenanceTasks : public CTaggedList<CMaintenanceTasks, CMaintenanceTask>
{
public:
    static constexpr const char* tag = "MaintenanceTasks";
};

class CMaintenance : public CTaggedElement<CMaintenance>
{
public:
    static constexpr const char* tag = "Maintenance";

    bool isSameItem(const CMaintenance& other) const
    {
        return matches(responsiblePerson, other.responsiblePerson) && matches(maintenanceDate, other.maintenanceDate);
    }

    CAttribute responsiblePerson{"responsiblePerson"};
    CAttribute maintenanceDate{"maintenanceDate"};
    CAttribute generatedBy{"generatedBy"};
    CMaintenanceTasks maintenanceTasks;

private:
    Attributes registerAttributes() override { return {&responsiblePerson, &maintenanceDate, &generatedBy}; }
    Children registerChildren() override { return {&maintenanceTasks}; }
};

class CMaintenances : public CTaggedList<CMaintenances, CMaintenance>
{
public:
    static constexpr const char* tag = "Maintenances";
};

class CMaintenanceInfo : public CTaggedElement<CMaintenanceInfo>
{
public:
    static constexpr const char* tag = "MaintenanceInfo";

    bool isSameItem(const CMaintenanceInfo& other) const { return matches(name, other.name); }

    CAttribute name{"name"};
    CAttribute value{"value"};
    CProperties properties;

private:
    Attributes registerAttributes() override { return {&name, &value}; }
    Children registerChildren() override { return {&properties}; }
};

class CMaintenanceInfos : public CTaggedList<CMaintenanceInfos, CMaintenanceInfo>
{
public:
    static constexpr const char* tag = "MaintenanceInfos";
};

class CMaintenanceData : public CTaggedElement<CMaintenanceData>
{
public:
    static constexpr const char* tag = "MaintenanceData";

    CAttribute operatingHours{"operatingHours"};
    CAttribute makeAndBreakCycles{"makeAndBreakCycles"};
    CMaintenances maintenances;
    CMaintenanceInfos maintenanceInfos;

private:
    Attributes registerAttributes() override { return {&operatingHours, &makeAndBreakCycles}; }
    Children registerChildren() override { return {&maintenances, &maintenanceInfos}; }
};

class CService : public CTaggedElement<CService>
{
public:
    static constexpr const char* tag = "Service";

    bool isSameItem(const CService& other) const { return matches(serviceCode, other.serviceCode); }

    CAttribute serviceCode{"serviceCode"};
    CAttribute serviceDate{"serviceDate"};

private:
    Attributes registerAttributes() override { return {&serviceCode, &serviceDate}; }
};

class CServices : public CTaggedList<CServices, CService>
{
public:
    static constexpr const char* tag = "Services";
};

class CServiceData : public CTaggedElement<CServiceData>
{
public:
    static constexpr const char* tag = "ServiceData";

    CServices services;

private:
    Children registerChildren() override { return {&services}; }
};

class CStatusMessage : public CTaggedElement<CStatusMessage>
{
public:
    static constexpr const char* tag = "StatusMessage";

    CAttribute message{"message"};
    CAttribute details{"details"};
    CAttribute provider{"provider"};

private:
    Attributes registerAttributes() override { return {&message, &details, &provider}; }
};

class CStatusMessageList : public CTaggedList<CStatusMessageList, CStatusMessage>
{
public:
    static constexpr const char* tag = "StatusMessageList";
};

class CNetworkInterface : public CTaggedElement<CNetworkInterface>
{
public:
    static constexpr const char* tag = "NetworkInterface";

    CAttribute ipAddress{"ipAddress"};
    CAttribute ipAddressV6{"ipAddressV6"};
    CAttribute macAddress{"macAddress"};
    CAttribute description{"description"};
    CAttribute type{"type"};

private:
    Attributes registerAttributes() override { return {&ipAddress, &ipAddressV6, &macAddress, &description, &type}; }
};

class CNetworkInterfaces : public CTaggedList<CNetworkInterfaces, CNetworkInterface>
{
public:
    static constexpr const char* tag = "NetworkInterfaces";
};

class CDeviceData : public CTaggedElement<CDeviceData>
{
public:
    static constexpr const char* tag = "DeviceData";

    /// The device id is <part number>-<serial number>-<check letters>.
    bool setDeviceId(const std::string& partNumber, const std::string& serialNumber);
    bool getDevicePartNumber(std::string& out) const;
    bool getDeviceSerialNumber(std::string& out) const;

    /// Two letters for a text like 1234.5678K02-123456 or 1234.5678.02-123456; empty for any other form.
    static std::string computeCheckLetters(const std::string& text);

    CAttribute deviceId{"deviceId"};
    CAttribute partChangeIndex{"partChangeIndex"};
    CAttribute type{"type"};
    CAttribute partName{"partName"};
    CAttribute productDate{"productDate"};
    CAttribute upgradeType{"upgradeType"};
    CAttribute upgradePartNumber{"upgradePartNumber"};
    CAttribute hostName{"hostName"};
    CAttribute aliasName{"aliasName"};
    CTestInstructionList testInstructionList;
    CMaintenanceData maintenanceData;
    CServiceData serviceData;
    CStatusMessageList statusMessageList;
    CNetworkInterfaces networkInterfaces;

private:
    Attributes registerAttributes() override
    {
        return {&deviceId,    &partChangeIndex,   &type,     &partName, &productDate,
                &upgradeType, &upgradePartNumber, &hostName, &aliasName};
    }
    Children registerChildren() override
    {
        return {&testInstructionList, &maintenanceData, &serviceData, &statusMessageList, &networkInterfaces};
    }
};

class CMachineIdentification : public CTaggedElement<CMachineIdentification>
{
public:
    static constexpr const char* tag = "MachineIdentification";

    CAttribute machineId{"machineId"};
    CAttribute secureMachineId{"secureMachineId"};
    CAttribute hostName{"hostName"};
    CAttribute aliasName{"aliasName"};
    CNetworkInterfaces networkInterfaces;

private:
    Attributes registerAttributes() override { return {&machineId, &secureMachineId, &hostName, &aliasName}; }
    Children registerChildren() override { return {&networkInterfaces}; }
};

class CApplicationData : public CTaggedElement<CApplicationData>
{
public:
    static constexpr const char* tag = "ApplicationData";

    CAttribute partNumber{"partNumber"};
    CAttribute partName{"partName"};
    CAttribute version{"version"};
    CAttribute type{"type"};
    CMachineIdentification machineIdentification;
    CStatusMessageList statusMessageList;

private:
    Attributes registerAttributes() override { return {&partNumber, &partName, &version, &type}; }
    Children registerChildren() override { return {&machineIdentification, &statusMessageList}; }
};

} // namespace VqTarvik
