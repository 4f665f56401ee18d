// XML as a plain tree. Attributes keep their order.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Its text begins "file:line: ".
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;
    std::string text;
    /// "file:line", for messages.
    std::string origin;

    /// Null when absent.
    const std::string* Attribute(std::string_view key) const;
    std::string AttributeOr(std::string_view key, std::string_view fallback = {}) const;
    /// Replaces the value in place, or adds it at the end.
    void SetAttribute(std::string_view key, std::string value);
    void RemoveAttribute(std::string_view key);
    /// The first child of that name, or null.
    const XmlNode* Child(std::string_view childName) const;
    /// Throws an `XmlError` that points at this node.
    [[noreturn]] void Fail(std::string_view message) const;
};

/// The root element. Throws `XmlError`.
XmlNode ParseXml(std::string_view text, std::string_view fileName = "xml");
/// Indented, with no declaration.
std::string ToXml(const XmlNode& root);
