#pragma once

#include <morrin/DeviceElements.h>

// The elements below "HardwareData".

namespace VqTarvik {

/// A bought-in part, as its vendor identifies it.
class CBPartIdentification : public CTaggedElement<CBPartIdentification>
{
public:
    static constexpr const char* tag = "BPartIdentification";

    CAttribute name{"name"};
    CAttribute partNumber{"partNumber"};
    CAttribute sn{"sn"};
    CAttribute partChangeIndex{"partChangeIndex"};
    CAttribute vendorName{"vendorName"};
    CAttribute additionalInfo{"additionalInfo"};

private:
    Attributes registerAttributes() override
    {
        return {&name, &partNumber, &sn, &partChangeIndex, &vendorName, &additionalInfo};
    }
};

class CProgrammablePart : public CTaggedElement<CProgrammablePart>
{
public:
    static constexpr const char* tag = "ProgrammablePart";

    bool isSameItem(const CProgrammablePart& other) const { return matchesByPartNumberOrName(*this, other); }

    CAttribute name{"name"};
    CAttribute version{"version"};
    CAttribute partNumber{"partNumber"};
    CAttribute partChangeIndex{"partChangeIndex"};

private:
    Attributes registerAttributes() override { return {&name, &version, &partNumber, &partChangeIndex}; }
};

class CProgrammableParts : public CTaggedList<CProgrammableParts, CProgrammablePart>
{
public:
    static constexpr const char* tag = "ProgrammableParts";
};

/// One board or module.
class CHardware : public CTaggedElement<CHardware>
{
public:
    static constexpr const char* tag = "Hardware";

    bool isSameItem(const CHardware& other) const
    {
        return matches(partNumber, other.partNumber) && matches(sn, other.sn);
    }

    CAttribute id{"id"};
    CAttribute productId{"productId"};
    CAttribute partNumber{"partNumber"};
    CAttribute sn{"sn"};
    CAttribute partChangeIndex{"partChangeIndex"};
    CAttribute hardwareCode{"hardwareCode"};
    CAttribute productDate{"productDate"};
    CAttribute readCode{"readCode"};
    CAttribute testInstruction{"testInstruction"};
    CAttribute name{"name"};
    CAttribute partName{"partName"};
    CAttribute parentId{"parentId"}; ///< the id of another item of the same list
    CAttribute externConnected{"externConnected"};
    CAttribute connectorName{"connectorName"};
    CBPartIdentification bPartIdentification;
    CProgrammableParts programmableParts;
    CMaintenanceData maintenanceData;
    CServiceData serviceData;
    CProperties properties;

private:
    Attributes registerAttributes() override
    {
        return {
            &id,       &productId,       &partNumber, &sn,       &partChangeIndex, &hardwareCode,    &productDate,
            &readCode, &testInstruction, &name,       &partName, &parentId,        &externConnected, &connectorName};
    }
    Children registerChildren() override
    {
        return {&bPartIdentification, &programmableParts, &maintenanceData, &serviceData, &properties};
    }
};

class CHardwareList : public CTaggedList<CHardwareList, CHardware>
{
public:
    static constexpr const char* tag = "HardwareList";
};

class CProduct : public CTaggedElement<CProduct>
{
public:
    static constexpr const char* tag = "Product";

    bool isSameItem(const CProduct& other) const { return matches(partNumber, other.partNumber); }

    CAttribute id{"id"};
    CAttribute partNumber{"partNumber"};
    CAttribute partChangeIndex{"partChangeIndex"};
    CAttribute type{"type"};
    CAttribute partName{"partName"};

private:
    Attributes registerAttributes() override { return {&id, &partNumber, &partChangeIndex, &type, &partName}; }
};

class CProductList : public CTaggedList<CProductList, CProduct>
{
public:
    static constexpr const char* tag = "ProductList";
};

class CItemGroup : public CTaggedElement<CItemGroup>
{
public:
    static constexpr const char* tag = "ItemGroup";

    CAttribute type{"type"};
    CAttribute name{"name"};
    CProperties properties;

private:
    Attributes registerAttributes() override { return {&type, &name}; }
    Children registerChildren() override { return {&properties}; }
};

class CComputerComponents : public CTaggedList<CComputerComponents, CItemGroup>
{
public:
    static constexpr const char* tag = "ComputerComponents";
};

class CHardwareData : public CTaggedElement<CHardwareData>
{
public:
    static constexpr const char* tag = "HardwareData";

    CAttribute cpu{"cpu"};
    CAttribute ramSize{"ramSize"};
    CAttribute ramManufacturer{"ramManufacturer"};
    CHardwareList hardwareList;
    CProductList productList;
    CComputerComponents computerComponents;

private:
    Attributes registerAttributes() override { return {&cpu, &ramSize, &ramManufacturer}; }
    Children registerChildren() override { return {&hardwareList, &productList, &computerComponents}; }
};

} // namespace VqTarvik
