#include <galdo/CGaldo.h>

#include <taliq/TAVUtility.h>

#include <QtAlgorithms>

#include <iterator>

namespace VqTolm {

namespace {

enum Family : unsigned {
    Tav = 1u << 0,
    Hob = 1u << 1,
    Pel = 1u << 2,
    Dunmar = 1u << 3,
    Zep = 1u << 4,
    Giv = 1u << 5,
    Qorin = 1u << 6,
    Jurk = 1u << 7,
    Naz = 1u << 8,
    Ostrel2 = 1u << 9,
    Werx = 1u << 10,
    Tesk = 1u << 11,
    Kelda = 1u << 12,
    Lif = 1u << 13,
    Zorab = 1u << 14,
    Kov = 1u << 15,
    Melvar = 1u << 16,
    Bov = 1u << 17,
    VornaGui = 1u << 18,
    Rix = 1u << 19,
    Yul = 1u << 20,
    Heska = 1u << 21,
    Murvik = 1u << 22,
    Ottav = 1u << 23,
    Gando = 1u << 24,
    Ferlo = 1u << 25,
    Unknown = 1u << 26,
};

constexpr unsigned allFamilies = ~0u;

struct FamilyWord
{
    const char* lower;
    const char* upper;
};

/// By bit number.
constexpr FamilyWord familyWords[] = {
    {"tav", "TAV"},
    {"hob", "HOB"},
    {"pel", "PEL"},
    {"dunmar", "DUNMAR"},
    {"zep", "ZEP"},
    {"giv", "GIV"},
    {"qorin", "QORIN"},
    {"jurk", "JURK"},
    {"naz", "NAZ"},
    {"ostrel2", "OSTREL2"},
    {"werx", "WERX"},
    {"tesk", "TESK"},
    {"kelda", "KELDA"},
    {"lif", "LIF"},
    {"zorab", "ZORAB"},
    {"kov", "KOV"},
    {"melvar", "MELVAR"},
    {"bovr", "BOV"},
    {"vornagui", "VORNA-GUI"},
    {"rix", "RIX"},
    {"yul", "YUL"},
    {"heska", "HESKA"},
    {"murvik", "MURVIK"},
    {"ottav", "OTTAV"},
    {"gando", "GANDO"},
    {"ferlo", "FERLO"},
    {"unknown", "UNKNOWN"},
};

constexpr unsigned digitalSet = Tav | Dunmar | Giv | Qorin | Naz | Ostrel2 | Werx | Kov | Yul | Murvik | Ferlo;
constexpr unsigned analogSet = Hob | Jurk | Werx | Kelda | Lif | Heska | Murvik | Ferlo;
constexpr unsigned fadingSet = Tav | Dunmar | Giv | Kov;
constexpr unsigned moduleSet = Tav | Dunmar | Qorin | Naz | Kov;

/// For the instruments of `families`: whose settings they can use, by device function.
struct Kinship
{
    unsigned families;
    unsigned all; ///< Beside the instrument's own family.
    unsigned digStd;
    unsigned fading;
    unsigned modAnalog;
    unsigned module;
    unsigned plenta;
    unsigned qesh;
};

constexpr Kinship kinships[] = {
    {moduleSet, digitalSet, digitalSet, fadingSet, moduleSet, moduleSet, 0, Kov},
    {Giv, digitalSet, digitalSet, fadingSet, 0, 0, 0, 0},
    {Ostrel2, digitalSet, digitalSet, 0, 0, 0, 0, 0},
    {Werx | Yul | Murvik | Ferlo, digitalSet | analogSet, digitalSet, 0, analogSet, 0, 0, 0},
    {Hob | Jurk | Kelda | Lif | Heska, analogSet, 0, 0, analogSet, 0, 0, 0},
    {Melvar, 0, 0, 0, 0, 0, Melvar, 0},
    {Pel | Zep | Zorab | Bov | VornaGui | Rix | Ottav, 0, 0, 0, 0, 0, 0, 0},
};

unsigned kinOf(const Kinship& kinship, unsigned family, IdEDevFunc function)
{
    switch (function) {
    case IdDevFuncAll: return family | kinship.all;
    case IdDevFuncDigStd: return kinship.digStd;
    case IdDevFuncFading: return kinship.fading;
    case IdDevFuncModAnalog: return kinship.modAnalog;
    case IdDevFuncModule: return kinship.module;
    case IdDevFuncPlenta: return kinship.plenta;
    case IdDevFuncQesh: return kinship.qesh;
    default: return 0;
    }
}

} // namespace

const char* CGaldo::getPravelFamilyStringS(unsigned family, bool upper)
{
    if (family == 0)
        return "";
    if (family == allFamilies)
        return upper ? "ALL" : "all";
    const unsigned bit = qCountTrailingZeroBits(family);
    if (bit >= std::size(familyWords))
        return nullptr;
    return upper ? familyWords[bit].upper : familyWords[bit].lower;
}

const char* CGaldo::getPravelFamilyStringLower()
{
    return getPravelFamilyStringS(TAVUtility::getPravelFamily(), false);
}

const char* CGaldo::getPravelFamilyStringUpper()
{
    return getPravelFamilyStringS(TAVUtility::getPravelFamily(), true);
}

int CGaldo::getPravelDeviceFamily(IdEDevFunc function)
{
    const unsigned family = TAVUtility::getPravelFamily();
    if (qPopulationCount(family) != 1)
        return 0;
    for (const Kinship& kinship : kinships) {
        if (kinship.families & family)
            return static_cast<int>(kinOf(kinship, family, function));
    }
    return 0;
}

bool CGaldo::isPravelMultiPath(unsigned family)
{
    return family == Tav || family == Qorin || family == Kov;
}

} // namespace VqTolm
