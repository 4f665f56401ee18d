/*
 * Carries XML between text and XmlNode trees by way of a pugixml document that lasts for one call.
 * Reading copies the elements depth first in document order, which is the order that the shared
 * Locator relies on for line numbers. All strings are copied, so the tree does not depend on the
 * document or the text.
 */
#include "platform/core/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace {

// Bounds the recursion of Convert. The root is at depth 0, so 201 levels pass and the next one
// fails.
constexpr int kMaxDepth = 200;

/// Turns rising byte offsets into "file:line".
struct Locator {
    std::string_view text, fileName;
    size_t offset = 0;
    // The line on which `offset` lies; the two move together.
    ptrdiff_t line = 1;

    // Counts just the newlines since the last call, so a whole parse goes over the text once. A
    // position before `offset` is raised to it and gives the line already reached.
    std::string At(ptrdiff_t position) {
        const size_t end = std::clamp<size_t>(position, offset, text.size());
        line += std::count(text.begin() + offset, text.begin() + end, '\n');
        offset = end;
        return fmt::format("{}:{}", fileName, line);
    }
};

XmlNode Convert(pugi::xml_node source, Locator& locator, int depth) {
    XmlNode node;
    node.name = source.name();
    // Takes the element's first piece of text: "a" for a, a child, then c.
    node.text = source.text().get();
    node.origin = locator.At(source.offset_debug());
    // Comes after `origin` is set, since Fail puts it in the message.
    if (depth > kMaxDepth) node.Fail("nested too deeply");
    for (const auto attribute : source.attributes()) node.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : source.children()) {
        if (child.type() == pugi::node_element) node.children.push_back(Convert(child, locator, depth + 1));
    }
    return node;
}

void Append(pugi::xml_node parent, const XmlNode& node) {
    pugi::xml_node element = parent.append_child(node.name.c_str());
    for (const auto& [key, value] : node.attributes) element.append_attribute(key.c_str()) = value.c_str();
    // Set before the children are added, so the text is written ahead of them.
    if (!node.text.empty()) element.text() = node.text.c_str();
    for (const XmlNode& child : node.children) Append(element, child);
}

}  // namespace

// Parsing keeps repeated keys: the first one counts here and in SetAttribute, while
// RemoveAttribute drops them all. The pointer leads into `attributes`, so adding or removing one
// can invalidate it.
const std::string* XmlNode::Attribute(std::string_view key) const {
    for (const auto& attribute : attributes) {
        if (attribute.first == key) return &attribute.second;
    }
    return nullptr;
}

std::string XmlNode::AttributeOr(std::string_view key, std::string_view fallback) const {
    const std::string* value = Attribute(key);
    return value ? *value : std::string(fallback);
}

void XmlNode::SetAttribute(std::string_view key, std::string value) {
    for (auto& attribute : attributes) {
        if (attribute.first != key) continue;
        attribute.second = std::move(value);
        return;
    }
    attributes.emplace_back(key, std::move(value));
}

void XmlNode::RemoveAttribute(std::string_view key) {
    std::erase_if(attributes, [key](const auto& attribute) { return attribute.first == key; });
}

const XmlNode* XmlNode::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlNode::name);
    return found == children.end() ? nullptr : &*found;
}

void XmlNode::Fail(std::string_view message) const {
    throw XmlError(fmt::format("{}: {}", origin, message));
}

XmlNode ParseXml(std::string_view text, std::string_view fileName) {
    Locator locator{text, fileName};
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw XmlError(fmt::format("{}: {}", locator.At(result.offset), result.description()));
    return Convert(document.document_element(), locator, 0);
}

std::string ToXml(const XmlNode& root) {
    pugi::xml_document document;
    Append(document, root);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}
