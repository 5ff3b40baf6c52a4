/*
 * Gives the elements of the XML tree their shared behaviour: searching, comparing, merging,
 * writing and reading. It works on the lists that getAttributes and getChildren return, and pairs
 * attributes by name and children by tag. Reading and writing recurse from parent to child,
 * passing along one reader or writer that holds the position. In read, the reader must stand on
 * the element's start tag; after success it has moved past the element. A false result is passed
 * up and ends the walk.
 */
#include <morrin/CComparatorRules.h>
#include <morrin/CElementNode.h>
#include <morrin/CXmlStreamReader.h>
#include <morrin/CXmlStreamWriter.h>

#include <algorithm>
#include <iostream>

namespace VqTarvik {

namespace {

template <typename Node>
Node* findByName(const std::vector<Node*>& nodes, const std::string& name)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](Node* node) { return node->getName() == name; });
    return found == nodes.end() ? nullptr : *found;
}

/// The checksum takes attributes and children by name, so that their order in a file does not matter.
template <typename Node>
std::vector<Node*> inWritingOrder(std::vector<Node*> nodes, const CXmlStreamWriter& writer)
{
    // The sort is stable, so children with equal tags, such as list entries, keep their order, and
    // that order does affect the checksum. `nodes` is a copy; the element itself is not reordered.
    if (writer.isChecksumMode())
        std::stable_sort(nodes.begin(), nodes.end(), [](Node* a, Node* b) { return a->getName() < b->getName(); });
    return nodes;
}

/// Stops at the first false. A child that `other` lacks is passed over.
template <typename Visit>
bool visitNamesakes(const CElementNode& element, const CElementNode& other, Visit visit)
{
    for (CElementNode* child : element.getChildren()) {
        const CElementNode* namesake = other.findChild(child->getTagName());
        if (namesake && !visit(*child, *namesake))
            return false;
    }
    return true;
}

} // namespace

CReadOnlyAttribute* CElementNode::findAttribute(const std::string& name) const
{
    return findByName(getAttributes(), name);
}

const WideText& CElementNode::getAttributeValue(const std::string& name) const
{
    // Static, because a reference to it is returned. A caller cannot tell a missing attribute from
    // an empty one.
    static const WideText none;
    const CReadOnlyAttribute* attribute = findAttribute(name);
    return attribute ? attribute->text() : none;
}

CElementNode* CElementNode::findChild(const std::string& tag) const
{
    return findByName(getChildren(), tag);
}

void CElementNode::findChildren(const std::string& tag, Children& found) const
{
    for (CElementNode* child : getChildren()) {
        if (child->getTagName() == tag)
            found.push_back(child);
    }
}

bool CElementNode::compare(const CElementNode& other, const CComparatorRules& rules) const
{
    if (getTagName() != other.getTagName())
        return false;
    const CComparatorBase* rule = rules.find(getTagName());
    // A tag without a rule counts as equal by itself, yet its children are still compared.
    if (rule && !rule->compare(*this, other, rules))
        return false;
    return visitNamesakes(*this, other, [&](auto& child, auto& namesake) { return child.compare(namesake, rules); });
}

bool CElementNode::isEmpty() const
{
    const auto allEmpty = [](const auto& nodes) {
        // all_of holds for an empty list, so an element with neither attributes nor children is
        // empty.
        return std::all_of(nodes.begin(), nodes.end(), [](const auto* node) { return node->isEmpty(); });
    };
    return allEmpty(getAttributes()) && allEmpty(getChildren());
}

void CElementNode::clear()
{
    for (CReadOnlyAttribute* attribute : getAttributes())
        attribute->clear();
    for (CElementNode* child : getChildren())
        child->clear();
}

bool CElementNode::write(CXmlStreamWriter& writer)
{
    // Leaving the element out counts as success, so the parent carries on with its next child.
    if (omitWhenEmpty() && isEmpty())
        return true;
    if (!writer.startElement(getTagName()))
        return false;
    for (const CReadOnlyAttribute* attribute : inWritingOrder(getAttributes(), writer)) {
        if (!writer.writeAttribute(attribute->getName(), attribute->text()))
            return false;
    }
    return writeContent(writer) && writer.endElement();
}

bool CElementNode::writeContent(CXmlStreamWriter& writer)
{
    const Children children = inWritingOrder(getChildren(), writer);
    return std::all_of(children.begin(), children.end(), [&](CElementNode* child) { return child->write(writer); });
}

bool CElementNode::read(CXmlStreamReader& reader)
{
    // Must come before the reader moves on, since the attributes are on the start tag's line.
    // readAttribute empties the value of a missing attribute, so nothing remains from an earlier
    // read.
    for (CReadOnlyAttribute* attribute : getAttributes())
        reader.readAttribute(attribute->getName(), attribute->m_value);

    // The input may end after the root. After any other element, its parent misses its end tag.
    if (reader.isEmptyElement())
        return reader.nextLine() || !reader.hasError();

    if (!reader.enterElement())
        return false;
    const bool complete = readContent(reader);
    // Runs after a failure too, to balance enterElement and keep the depth count right.
    reader.leaveElement();
    return complete;
}

bool CElementNode::readContent(CXmlStreamReader& reader)
{
    reader.nextLine();
    while (reader.hasLine() && !reader.isEndTag()) {
        if (reader.isBlank()) {
            reader.nextLine();
            continue;
        }
        const EChildRead result = readChild(reader);
        if (result == EChildRead::Failed)
            return false;
        if (result == EChildRead::UnknownTag) {
            std::string line;
            reader.getLine(line);
            std::cout << "Found invalid tag: " << line << std::endl;
            // Skips the unknown element with its content, so that a file with additional elements
            // still loads.
            reader.skipElement();
        }
    }
    // Also catches input that ends early: without a line there is no end tag.
    if (!reader.isEndTagOf(getTagName()))
        return false;
    reader.nextLine();
    return true;
}

CElementNode::EChildRead CElementNode::readChild(CXmlStreamReader& reader)
{
    for (CElementNode* child : getChildren()) {
        if (reader.isStartTag(child->getTagName()))
            return child->read(reader) ? EChildRead::Done : EChildRead::Failed;
    }
    return EChildRead::UnknownTag;
}

bool CElementNode::merge(const CElementNode& other)
{
    if (&other == this)
        return true;
    takeSetValues(other);
    return visitNamesakes(*this, other, [](auto& child, auto& namesake) { return child.merge(namesake); });
}

bool CElementNode::copyFrom(const CElementNode& other, bool deep)
{
    if (&other == this)
        return true;
    takeSetValues(other);
    return !deep ||
           visitNamesakes(*this, other, [](auto& child, auto& namesake) { return child.copyFrom(namesake, true); });
}

CElementNode::EMatch CElementNode::matchItem(const CElementNode& other) const
{
    for (const CReadOnlyAttribute* attribute : getAttributes()) {
        // One-sided: an attribute that is empty here matches anything, but one set here must be
        // equal in `other`. With id 7 here and none there, the items differ.
        if (!attribute->isEmpty() && attribute->text() != other.getAttributeValue(attribute->getName()))
            return DifferentItem;
    }
    return MergeItem;
}

void CElementNode::takeSetValues(const CElementNode& other)
{
    for (CReadOnlyAttribute* attribute : getAttributes()) {
        const WideText& value = other.getAttributeValue(attribute->getName());
        // An empty value in `other` leaves the present one standing, so merging does not erase.
        if (!value.empty())
            attribute->m_value = value;
    }
}

} // namespace VqTarvik
