#pragma once

namespace VqTolm {

class HwCallback
{
public:
    virtual ~HwCallback() = default;

    /// For an interrupt, `argument` points to the number of its source as a std::uint32_t.
    virtual void callbackMethod(void* argument) = 0;
};

} // namespace VqTolm
