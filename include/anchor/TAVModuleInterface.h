#pragma once

#include <cstdint>

namespace VqTolm {

/// How a module presents itself to the program that hosts it.
class TAVModuleInterface
{
public:
    virtual ~TAVModuleInterface() = default;

    virtual const char* getName() const = 0;
    virtual int getModuleId() const = 0;
};

/// A module that lives in a library of its own.
class TAVModuleDllInterface : public TAVModuleInterface
{};

struct TAVModuleDescription
{
    static constexpr std::int32_t baseModuleKind = 16;

    std::int32_t reserved[11] = {};
    std::int32_t moduleKind = 0;
};

struct TAVModuleRecord
{
    const TAVModuleDescription* description = nullptr;
};

/// A module that the anchor can find and hand out.
class TAVPlugInDllModuleInterface : public TAVModuleDllInterface
{
public:
    /// May be null.
    virtual const TAVModuleRecord* getModuleRecord() const = 0;
    /// Whether the module may be handed out.
    virtual bool isValid() const = 0;
};

} // namespace VqTolm
