#include "platform/scene/template_variables.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace {

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view NameAt(std::string_view text) {
    const auto end = std::ranges::find_if(text, [](char c) { return !IsNameStart(c) && (c < '0' || c > '9'); });
    return {text.begin(), end};
}

/// Evaluates numbers, + - * / % and brackets.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const XmlNode& node) : mText(text), mRest(text), mNode(node) {}

    double Evaluate() {
        const double value = Sum();
        if (!Trim(mRest).empty()) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { mNode.Fail(Format("cannot work out \"{0}\"", mText)); }

    bool Take(char mark) {
        mRest = Trim(mRest);
        if (!mRest.starts_with(mark)) return false;
        mRest.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take('*'))
                value *= Term();
            else if (Take('/'))
                value /= Term();
            else if (Take('%'))
                value = std::fmod(value, Term());
            else
                return value;
        }
    }

    double Term() {
        if (Take('-')) return -Term();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        const std::string_view digits = mRest.substr(0, mRest.find_first_not_of("0123456789."));
        mRest.remove_prefix(digits.size());
        const auto number = ParseDouble(digits);
        if (!number) Fail();
        return *number;
    }

    std::string_view mText, mRest;
    const XmlNode& mNode;
};

/// Puts in the known names, where "size.y" is the second number of "size", and works it out once none is left.
std::string FillArithmetic(std::string_view text, const TemplateVariables& variables, const XmlNode& node) {
    std::string filled;
    while (!text.empty()) {
        const std::string_view name = IsNameStart(text[0]) ? NameAt(text) : text.substr(0, 1);
        text.remove_prefix(name.size());
        const auto variable = variables.find(name);
        if (variable == variables.end()) {
            filled += name;
        } else if (text.size() >= 2 && text[0] == '.' && text[1] >= 'x' && text[1] <= 'z') {
            const auto parts = SplitWords(variable->second);
            filled += parts.empty() ? "0" : parts[std::min<size_t>(text[1] - 'x', parts.size() - 1)];
            text.remove_prefix(2);
        } else {
            filled += variable->second;
        }
    }
    if (std::ranges::any_of(filled, IsNameStart)) return "$" + filled;
    return Format("{0:0.######}", Arithmetic(filled, node).Evaluate());
}

/// The length of the bracketed text that `text` begins with.
size_t BracketLength(std::string_view text, const XmlNode& node) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0) return i + 1;
    }
    node.Fail("\"$(\" is not closed");
}

std::string Fill(std::string_view text, const TemplateVariables& variables, const XmlNode& node) {
    std::string filled;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            const size_t length = BracketLength(text, node);
            filled += FillArithmetic(text.substr(0, length), variables, node);
            text.remove_prefix(length);
            continue;
        }
        const bool braced = text.starts_with('{') && Contains(text, "}");
        const std::string_view name = braced ? text.substr(1, text.find('}') - 1) : NameAt(text);
        const auto variable = variables.find(name);
        filled += variable == variables.end() ? "$" : variable->second;
        if (variable != variables.end()) text.remove_prefix(name.size() + (braced ? 2 : 0));
    }
    return filled.append(text);
}

}  // namespace

void SubstituteVariables(XmlNode& node, const TemplateVariables& variables) {
    for (auto attribute = node.attributes.begin(); attribute != node.attributes.end();) {
        auto& [key, value] = *attribute;
        const bool hasVariable = Contains(value, "$");
        if (hasVariable) value = Fill(value, variables, node);
        const bool dropped = hasVariable && value.empty() && key != "if" && key != "unless";
        attribute = dropped ? node.attributes.erase(attribute) : attribute + 1;
    }
    for (XmlNode& child : node.children) SubstituteVariables(child, variables);
}
