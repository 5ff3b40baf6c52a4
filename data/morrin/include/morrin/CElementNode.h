#pragma once

#include <morrin/CAttribute.h>

#include <vector>

namespace VqTarvik {

class CComparatorRules;
class CXmlStreamReader;
class CXmlStreamWriter;

/// An XML element. A subclass holds its attributes and children as members and lists them in file order; everything
/// else follows from those two lists. They are made on demand, so the compiler's own copy operations are right.
class CElementNode : public CNode
{
public:
    using Attributes = std::vector<CReadOnlyAttribute*>;
    using Children = std::vector<CElementNode*>;

    /// What merging a list does with one of its items, given an item of the other list.
    enum EMatch : int {
        DifferentItem = -1,
        ReplaceItem = 0,
        KeepItem = 1,
        MergeItem = 2,
    };

    const std::string& getName() const override { return getTagName(); }
    virtual const std::string& getTagName() const = 0;

    Attributes getAttributes() const { return const_cast<CElementNode*>(this)->registerAttributes(); }
    /// The items of a list are not among its children.
    Children getChildren() const { return const_cast<CElementNode*>(this)->registerChildren(); }
    CReadOnlyAttribute* findAttribute(const std::string& name) const;
    /// Empty for an unknown name.
    const WideText& getAttributeValue(const std::string& name) const;
    CElementNode* findChild(const std::string& tag) const;
    /// Appends to `found`.
    virtual void findChildren(const std::string& tag, Children& found) const;

    /// True when nothing that the rules look at differs. An element without a rule is compared by its children alone.
    virtual bool compare(const CElementNode& other, const CComparatorRules& rules) const;
    virtual bool isEmpty() const;
    virtual bool omitWhenEmpty() const { return true; }
    virtual bool reservedFlag() const { return true; }
    virtual void clear();

    /// Not const: a connected device renews its checksum while its footprint is saved.
    virtual bool write(CXmlStreamWriter& writer);
    /// Starts on the element's start tag and ends on the line after the element. Children that the input lacks keep
    /// their content.
    virtual bool read(CXmlStreamReader& reader);

    /// Both take over the values that are set in `other`, an element of the same class. They differ for lists.
    virtual bool merge(const CElementNode& other);
    virtual bool copyFrom(const CElementNode& other, bool deep);
    virtual EMatch matchItem(const CElementNode& other) const;

protected:
    enum class EChildRead {
        Done,
        Failed,
        UnknownTag,
    };

    virtual Attributes registerAttributes() { return {}; }
    virtual Children registerChildren() { return {}; }

    virtual bool writeContent(CXmlStreamWriter& writer);
    virtual EChildRead readChild(CXmlStreamReader& reader);

private:
    bool readContent(CXmlStreamReader& reader);
    void takeSetValues(const CElementNode& other);
};

/// Gives an element class the tag that it declares as `tag`.
template <typename Element, typename Base = CElementNode>
class CTaggedElement : public Base
{
public:
    const std::string& getTagName() const override
    {
        static const std::string tagName = Element::tag;
        return tagName;
    }
};

/// Equal values, or both not set.
inline bool matches(const CReadOnlyAttribute& a, const CReadOnlyAttribute& b)
{
    return a.isEqual(b, true);
}

/// The identity of software and firmware: the part number when both have one, else the name.
template <typename Element>
bool matchesByPartNumberOrName(const Element& a, const Element& b)
{
    if (a.partNumber.isEmpty() || b.partNumber.isEmpty())
        return matches(a.name, b.name);
    return matches(a.partNumber, b.partNumber);
}

} // namespace VqTarvik
