// Typed reads of XML attributes, for the impact and tutorial scripts.
#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/xml.h"

/// An attribute that is malformed, or absent without a default, throws `XmlError`.
class _XmlHelper {
public:
    static std::string GetString(const XmlNode& aNode, std::string_view astrName);
    static std::string GetString(const XmlNode& aNode, std::string_view astrName, std::string_view astrDefault);
    static int GetInt(const XmlNode& aNode, std::string_view astrName);
    static int GetInt(const XmlNode& aNode, std::string_view astrName, int aiDefault);
    static float GetFloat(const XmlNode& aNode, std::string_view astrName);
    static float GetFloat(const XmlNode& aNode, std::string_view astrName, float afDefault);
    /// True for the number 1.
    static bool GetBool(const XmlNode& aNode, std::string_view astrName);
    static bool GetBool(const XmlNode& aNode, std::string_view astrName, bool abDefault);

    /// By a member's name or by number.
    template <NamedEnum T>
    static T GetEnum(const XmlNode& aNode, std::string_view astrName) {
        return Require(ParseEnum<T>(GetString(aNode, astrName)), aNode, astrName);
    }

private:
    template <class T>
    static T Require(std::optional<T> aValue, const XmlNode& aNode, std::string_view astrName) {
        if (!aValue) aNode.Fail("bad value of the attribute " + std::string(astrName));
        return *aValue;
    }
};
