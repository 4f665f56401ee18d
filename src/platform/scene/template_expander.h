// Rewrites a template file in plain objects and components: theme elements, styles, repeats and includes are resolved.
#pragma once

#include <map>

#include "platform/core/maths.h"
#include "platform/core/xml.h"

/// What a theme file declares, or a template for its own use.
struct Vocabulary {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, XmlNode, std::less<>> styles;
    std::map<std::string, XmlNode, std::less<>> defines;

    /// Takes in the <color>, <style> and <define> children of a node, and removes them from it.
    void Learn(XmlNode& node);
};

/// Throws `XmlError`.
XmlNode ExpandTemplate(XmlNode root, const Vocabulary& theme);
