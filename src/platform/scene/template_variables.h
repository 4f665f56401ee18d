// Fills "$name", "${name}" and "$(arithmetic)" in a template's attributes.
#pragma once

#include <map>
#include <string>

#include "platform/core/xml.h"

using TemplateVariables = std::map<std::string, std::string, std::less<>>;

/// Works on the node and all below it. Unknown names stay, for an inner scope; an attribute that comes out empty is
/// dropped, except for "if" and "unless".
void SubstituteVariables(XmlNode& node, const TemplateVariables& variables);
