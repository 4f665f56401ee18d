#include "platform/scene/template_expander.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/scene/assets.h"
#include "platform/scene/template_variables.h"

namespace {

constexpr int kMaxDepth = 100;
constexpr int kMaxRepeats = 1000;

bool IsTrue(std::string_view text) {
    return !text.empty() && text != "false" && text != "0";
}

/// Takes "if" and "unless" off a node and tells whether it stays.
bool PassesConditions(XmlNode& node) {
    const bool passes = IsTrue(node.AttributeOr("if", "true")) && !IsTrue(node.AttributeOr("unless"));
    node.RemoveAttribute("if");
    node.RemoveAttribute("unless");
    return passes;
}

/// The object marked `slot` takes the children given where an element is used.
XmlNode* FindSlot(XmlNode& object) {
    for (XmlNode& child : object.children) {
        if (child.name != "object") continue;
        if (child.Attribute("slot")) return &child;
        if (XmlNode* slot = FindSlot(child)) return slot;
    }
    return nullptr;
}

XmlNode* FindCounterpart(XmlNode& object, size_t count, const XmlNode& wanted) {
    for (size_t i = 0; i < count; ++i) {
        XmlNode& child = object.children[i];
        if (child.name != wanted.AttributeOr("replaces", wanted.name)) continue;
        if (child.name != "object" ||
            (wanted.Attribute("name") && child.AttributeOr("name") == *wanted.Attribute("name")))
            return &child;
    }
    return nullptr;
}

/// Lays `top` over `base`: a component of the same class, or a child of the same name, is merged; the rest is added.
void Merge(XmlNode& base, XmlNode top, bool useSlot) {
    for (auto& [key, value] : top.attributes) base.SetAttribute(key, std::move(value));
    base.RemoveAttribute("replaces");
    base.name = top.name;
    base.origin = top.origin;
    const size_t inherited = base.children.size();
    std::vector<XmlNode> added;
    for (XmlNode& child : top.children) {
        XmlNode* counterpart = FindCounterpart(base, inherited, child);
        if (!counterpart) {
            (child.name == "object" ? added : base.children).push_back(std::move(child));
        } else if (base.name == "object") {
            Merge(*counterpart, std::move(child), false);
        } else {
            *counterpart = std::move(child);
        }
    }
    XmlNode* slot = useSlot ? FindSlot(base) : nullptr;
    std::ranges::move(added, std::back_inserter((slot ? *slot : base).children));
}

void RemoveSlots(XmlNode& object) {
    for (XmlNode& child : object.children) {
        if (child.name != "object") continue;
        child.RemoveAttribute("slot");
        RemoveSlots(child);
    }
}

class Expander {
public:
    Expander(const Vocabulary& theme, int depth) : mTheme(theme), mDepth(depth) {}

    XmlNode ExpandFile(XmlNode root) {
        mLocal.Learn(root);
        SubstituteVariables(root, {});
        if (root.name == "scene") {
            ExpandChildren(root);
            return root;
        }
        if (!IsObject(root)) root.Fail(Format("<{0}> is neither a scene, an object nor a known element", root.name));
        return ExpandObject(std::move(root));
    }

private:
    const XmlNode* Lookup(decltype(Vocabulary::styles) Vocabulary::* table, std::string_view name) const {
        for (const Vocabulary* vocabulary : {&mLocal, &mTheme}) {
            const auto found = (vocabulary->*table).find(name);
            if (found != (vocabulary->*table).end()) return &found->second;
        }
        return nullptr;
    }

    bool IsObject(const XmlNode& node) const {
        return node.name == "object" || Lookup(&Vocabulary::defines, node.name);
    }

    /// Adds the styles' attributes where the node has none; later styles win. "button.primary" hides "primary".
    void ApplyStyles(XmlNode& node, std::string_view element, std::string_view names, int depth = 0) const {
        if (depth > kMaxDepth) node.Fail("a style refers to itself");
        const auto list = SplitWords(names);
        for (auto name = list.rbegin(); name != list.rend(); ++name) {
            const XmlNode* style = Lookup(&Vocabulary::styles, Format("{0}.{1}", element, *name));
            if (!style) style = Lookup(&Vocabulary::styles, *name);
            if (!style) node.Fail(Format("unknown style \"{0}\"", *name));
            for (const auto& [key, value] : style->attributes) {
                if (key != "name" && key != "style" && !node.Attribute(key)) node.SetAttribute(key, value);
            }
            ApplyStyles(node, element, style->AttributeOr("style"), depth + 1);
        }
    }

    static std::string Take(XmlNode& node, std::string_view key, std::string_view fallback = {}) {
        std::string value = node.AttributeOr(key, fallback);
        node.RemoveAttribute(key);
        return value;
    }

    XmlNode ExpandObject(XmlNode node) {
        if (++mDepth > kMaxDepth) node.Fail("an element or template includes itself");
        const std::string element = node.name == "object" ? Take(node, "use") : node.name;
        const XmlNode* define = element.empty() ? nullptr : Lookup(&Vocabulary::defines, element);
        if (!element.empty() && !define) node.Fail(Format("unknown element \"{0}\"", element));
        node.name = "object";
        ApplyStyles(node, element, Take(node, "style"));

        std::optional<XmlNode> base;
        if (define) {
            ApplyStyles(node, element, define->AttributeOr("style"));
            base = ExpandObject(Instantiate(*define, node));
        } else if (node.Attribute("template")) {
            base = Include(Take(node, "template"), node);
        }
        ExpandChildren(node);
        --mDepth;
        if (!base) return node;
        const bool passesSlotOn = FindSlot(node) != nullptr;
        if (passesSlotOn) MarkOnlyOwnSlot(*base, node);
        Merge(*base, std::move(node), true);
        return std::move(*base);
    }

    /// An element built on another may offer a slot of its own: its children go in the inner slot, which then closes.
    static void MarkOnlyOwnSlot(XmlNode& base, XmlNode& node) {
        XmlNode* inner = FindSlot(base);
        if (!inner) return;
        inner->RemoveAttribute("slot");
        std::erase_if(node.children, [&](XmlNode& child) {
            if (child.name != "object" || FindCounterpart(base, base.children.size(), child)) return false;
            inner->children.push_back(std::move(child));
            return true;
        });
    }

    /// The body of a definition, with its parameters taken off `use`.
    static XmlNode Instantiate(const XmlNode& define, XmlNode& use) {
        if (define.children.size() != 1) define.Fail("a definition holds exactly one object");
        TemplateVariables variables{{"name", use.AttributeOr("name")}};
        for (const auto& [key, fallback] : define.attributes) {
            if (key != "name" && key != "style") variables[key] = Take(use, key, fallback);
        }
        XmlNode body = define.children[0];
        SubstituteVariables(body, variables);
        return body;
    }

    XmlNode Include(const std::string& path, const XmlNode& use) const {
        const Asset asset = Assets::Find(path, ".xml");
        if (!asset) use.Fail(Format("no template \"{0}\"", path));
        XmlNode included = Expander(mTheme, mDepth).ExpandFile(ParseXml(asset.Bytes(), asset.Path()));
        RemoveSlots(included);
        return included;
    }

    void ExpandChildren(XmlNode& node) {
        for (XmlNode& child : std::exchange(node.children, {})) ExpandInto(node.children, std::move(child));
    }

    void ExpandInto(std::vector<XmlNode>& output, XmlNode node) {
        if (!PassesConditions(node)) return;
        if (node.name == "repeat") {
            Unroll(node, [&](XmlNode child) { ExpandInto(output, std::move(child)); });
        } else {
            output.push_back(IsObject(node) ? ExpandObject(std::move(node)) : ExpandData(std::move(node)));
        }
    }

    /// Inside a component only repeats and conditions mean anything.
    static XmlNode ExpandData(XmlNode node) {
        const auto add = [&node](const auto& self, XmlNode child) -> void {
            if (!PassesConditions(child)) return;
            if (child.name != "repeat") return node.children.push_back(ExpandData(std::move(child)));
            Unroll(child, [&](XmlNode repeated) { self(self, std::move(repeated)); });
        };
        for (XmlNode& child : std::exchange(node.children, {})) add(add, std::move(child));
        return node;
    }

    static void Unroll(const XmlNode& repeat, const auto& emit) {
        const auto values = SplitWords(repeat.AttributeOr("values"));
        const int count = ParseInt(repeat.AttributeOr("count", ToText(values.size()))).value_or(-1);
        const int first = ParseInt(repeat.AttributeOr("from")).value_or(0);
        if (count < 0 || count > kMaxRepeats) repeat.Fail("<repeat> needs a count or values");
        for (int i = 0; i < count; ++i) {
            TemplateVariables variables{{repeat.AttributeOr("as", "i"), ToText(first + i)}};
            if (i < std::ssize(values)) variables[repeat.AttributeOr("valueAs", "value")] = values[i];
            for (XmlNode child : repeat.children) {
                SubstituteVariables(child, variables);
                emit(std::move(child));
            }
        }
    }

    const Vocabulary& mTheme;
    Vocabulary mLocal;
    int mDepth;
};

}  // namespace

void Vocabulary::Learn(XmlNode& node) {
    std::erase_if(node.children, [this](const XmlNode& child) {
        const std::string name = child.AttributeOr("name");
        if (child.name == "color") {
            const auto color = Color::FromHex(child.AttributeOr("value"));
            if (!color) child.Fail("a colour's value is \"#rrggbb\" or \"#rrggbbaa\"");
            colors[name] = *color;
        } else if (child.name == "style" || child.name == "define") {
            if (!(child.name == "style" ? styles : defines).emplace(name, child).second)
                child.Fail(name + " is declared twice");
        } else {
            return false;
        }
        return true;
    });
}

XmlNode ExpandTemplate(XmlNode root, const Vocabulary& theme) {
    XmlNode expanded = Expander(theme, 0).ExpandFile(std::move(root));
    RemoveSlots(expanded);
    return expanded;
}
