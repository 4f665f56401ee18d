/*
 * Reads typed attributes in layers: a bool is read as an int, and ints and floats are parsed from
 * the string read. Each layer thus inherits the error for an absent attribute, and Require adds
 * the one for a value that does not parse.
 */
#include "frame/xml_helper.h"

#include "platform/core/text.h"

std::string _XmlHelper::GetString(const XmlNode& aNode, std::string_view astrName) {
    const std::string* text = aNode.Attribute(astrName);
    // Fail throws, so the dereference below is reached only with a text.
    if (!text) aNode.Fail(Format("<{0}> lacks the attribute {1}", aNode.name, astrName));
    return *text;
}

std::string _XmlHelper::GetString(const XmlNode& aNode, std::string_view astrName, std::string_view astrDefault) {
    return aNode.AttributeOr(astrName, astrDefault);
}

int _XmlHelper::GetInt(const XmlNode& aNode, std::string_view astrName) {
    return Require(ParseInt(GetString(aNode, astrName)), aNode, astrName);
}

int _XmlHelper::GetInt(const XmlNode& aNode, std::string_view astrName, int aiDefault) {
    // The default stands in for an absent attribute only; one that is present but malformed still
    // fails.
    return aNode.Attribute(astrName) ? GetInt(aNode, astrName) : aiDefault;
}

float _XmlHelper::GetFloat(const XmlNode& aNode, std::string_view astrName) {
    return Require(ParseFloat(GetString(aNode, astrName)), aNode, astrName);
}

float _XmlHelper::GetFloat(const XmlNode& aNode, std::string_view astrName, float afDefault) {
    return aNode.Attribute(astrName) ? GetFloat(aNode, astrName) : afDefault;
}

bool _XmlHelper::GetBool(const XmlNode& aNode, std::string_view astrName) {
    // Any other number, such as 0 or 2, is false, while a word like "true" fails as a bad int.
    return GetInt(aNode, astrName) == 1;
}

bool _XmlHelper::GetBool(const XmlNode& aNode, std::string_view astrName, bool abDefault) {
    return aNode.Attribute(astrName) ? GetBool(aNode, astrName) : abDefault;
}
