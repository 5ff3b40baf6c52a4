#pragma once

#include <array>
#include <cstdint>

namespace VqTolm {

/// Where in the instrument a parameter occurs.
struct SDbInstTupel
{
    SDbInstTupel() = default;
    SDbInstTupel(int hardware, int channel, int station, int direction, int group, int user)
        : hardware(hardware), channel(channel), station(station), direction(direction), group(group), user(user)
    {}
    SDbInstTupel(const SDbInstTupel&) = default;
    SDbInstTupel& operator=(const SDbInstTupel&) = default;
    virtual ~SDbInstTupel() = default;

    std::array<int, 6> values() const { return {hardware, channel, station, direction, group, user}; }
    bool operator==(const SDbInstTupel& other) const { return values() == other.values(); }
    bool operator!=(const SDbInstTupel& other) const { return values() != other.values(); }

    int hardware = 0;
    int channel = 0;
    int station = 0;
    int direction = 0;
    int group = 0;
    int user = 0;
};

/// One occurrence of a parameter. The parameter is known by the address of its identifier, not by the text.
struct SDbParmInst : SDbInstTupel
{
    SDbParmInst() = default;
    SDbParmInst(const char* id, const SDbInstTupel& tupel) : SDbInstTupel(tupel), m_parmId(id) {}
    SDbParmInst(const char* id, int hardware, int channel, int station, int direction, int group, int user)
        : SDbParmInst(0, id, hardware, channel, station, direction, group, user)
    {}
    SDbParmInst(int key, const char* id, int hardware, int channel, int station, int direction, int group, int user)
        : SDbInstTupel(hardware, channel, station, direction, group, user), m_parmId(id),
          m_storedKey(static_cast<std::uint64_t>(key))
    {}

    /// Keeps the stored key.
    void clear() { setInstTupel({}).setParmId(nullptr); }

    int getHard() const { return hardware; }
    int getChan() const { return channel; }
    int getStat() const { return station; }
    int getDrct() const { return direction; }
    int getGrp() const { return group; }
    int getUsr() const { return user; }
    SDbParmInst& setHard(int value) { return set(hardware, value); }
    SDbParmInst& setChan(int value) { return set(channel, value); }
    SDbParmInst& setStat(int value) { return set(station, value); }
    SDbParmInst& setDrct(int value) { return set(direction, value); }
    SDbParmInst& setGrp(int value) { return set(group, value); }
    SDbParmInst& setUsr(int value) { return set(user, value); }

    const SDbInstTupel& getInstTupel() const { return *this; }
    void getInstTupel(SDbInstTupel& tupel) const { tupel = *this; }
    SDbParmInst& setInstTupel(const SDbInstTupel& tupel) { return set<SDbInstTupel>(*this, tupel); }
    const char* getParmId() const { return m_parmId; }
    SDbParmInst& setParmId(const char* id) { return set(m_parmId, id); }

    /// Always computed. The stored key only travels with the instance, and is never marked as valid.
    std::uint64_t getParmInstHashKey() const { return calculateHashKey(*this); }
    std::uint64_t storedHashKey() const { return m_storedKey; }
    SDbParmInst& setParmInstHashKey(std::uint64_t key) { return set(m_storedKey, key); }
    bool hasParmInstHashKey() const { return false; }

    static std::uint64_t calculateHashKey(const SDbParmInst& instance);
    /// 0 for a null or empty identifier.
    static std::uint64_t calculateHashKey(const char* id, const SDbInstTupel& tupel);
    /// From the identifier's text, and so the same in every process.
    static std::uint64_t calculateHashKeyGnss(const SDbParmInst& instance);

    bool equal(const char* id, const SDbInstTupel& tupel) const { return m_parmId == id && getInstTupel() == tupel; }
    bool equal(const SDbParmInst& other) const { return equal(other.m_parmId, other); }
    bool operator==(const SDbParmInst& other) const { return equal(other); }
    bool operator!=(const SDbParmInst& other) const { return !equal(other); }

    bool compareInstance(int hardware, int channel, int station, int direction, int group, int user) const
    {
        return getInstTupel() == SDbInstTupel(hardware, channel, station, direction, group, user);
    }

private:
    template <typename T>
    SDbParmInst& set(T& field, const T& value)
    {
        field = value;
        return *this;
    }

    const char* m_parmId = nullptr;
    std::uint64_t m_storedKey = 0;
};

} // namespace VqTolm
