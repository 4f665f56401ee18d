/*
 * Keeps the registered component types and uses them to fill fields from template text and to call
 * handlers by name. `BindFields` matches attributes and child elements to fields, whose operations
 * turn the text into values; `BindContext` finds the objects that such text names. A `NamedCall`
 * is resolved to a component when it is read, but its handler is looked up again by name at each
 * call. Bad text is thrown as `std::invalid_argument`, which `BindFields` turns into a failure
 * that names the key.
 */
#include "platform/scene/registry.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "platform/core/text.h"
#include "platform/core/type_name.h"
#include "platform/scene/templates.h"

namespace {

struct Registry {
    // A deque, because the maps below point at its elements and `emplace_back` must not move them.
    std::deque<ComponentType> types;
    std::unordered_map<std::string_view, const ComponentType*> byName;
    /// For each class met so far: itself, if registered, and then its registered bases.
    std::unordered_map<std::type_index, std::vector<const ComponentType*>> lineages;
};

// Built on first use, so types can be added during static initialisation, whichever source file
// comes first.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Worked out once for each class and then cached. The class itself goes to the front, and its
// bases follow in the order of registration, not of derivation. The reference holds until
// `ComponentType::Add` clears the cache.
const std::vector<const ComponentType*>& LineageOf(const Component& component) {
    const auto [entry, isNew] = TheRegistry().lineages.try_emplace(typeid(component));
    auto& lineage = entry->second;
    if (isNew) {
        for (const ComponentType& type : TheRegistry().types) {
            if (type.matches(component))
                lineage.insert(*type.type == typeid(component) ? lineage.begin() : lineage.end(), &type);
        }
    }
    return lineage;
}

const ComponentType::Handler* FindHandler(const Component& component, std::string_view name) {
    // The component's own class comes first, so its handler hides one of the same name in a base.
    for (const ComponentType* type : LineageOf(component)) {
        for (const auto& handler : type->handlers) {
            if (handler.name == name) return &handler;
        }
    }
    return nullptr;
}

template <class T>
T Required(const std::optional<T>& parsed, std::string_view text) {
    if (!parsed) binding::ThrowBadText(text, typeid(T));
    return *parsed;
}

void ReadNumbers(std::string_view text, std::span<float> numbers, size_t fewest) {
    const auto words = binding::SplitList(text, true);
    // A single number fills all: "2" gives a `Vector3` of 2, 2, 2.
    if (words.size() == 1) return void(std::ranges::fill(numbers, Required(ParseFloat(words[0]), text)));
    if (words.size() < fewest || words.size() > numbers.size()) {
        throw std::invalid_argument(Format("\"{0}\" should be {1} numbers", text, numbers.size()));
    }
    // Numbers that the text leaves out keep their old value. A bad word throws after those before
    // it have been written.
    for (size_t i = 0; i < words.size(); ++i) numbers[i] = Required(ParseFloat(words[i]), text);
}

HandlerArg ReadArg(const std::string& text, const BindContext& context) {
    if (text.starts_with('@')) return Ref<SceneObject>(context.Resolve(text.substr(1)));
    // The order matters: a whole number has to be tried as an integer before a float can claim it.
    // What nothing else accepts stays text.
    if (const auto integer = ParseInt(text)) return *integer;
    if (const auto real = ParseFloat(text)) return *real;
    if (const auto truth = ParseBool(text)) return *truth;
    return text;
}

Ref<Component> FindHandlerOwner(const SceneObject& object, std::string_view handler) {
    for (const auto& component : object.OwnedComponents()) {
        if (HasHandler(*component, handler)) return *component;
    }
    return {};
}

// Null ends the climb, at `root` or at an object without a parent. With a null `root` it goes all
// the way up.
SceneObject* ParentWithin(const SceneObject& object, const SceneObject* root) {
    return &object == root ? nullptr : object.Parent().Get();
}

}  // namespace

SceneObject* BindContext::Resolve(std::string_view path) const {
    path = Trim(path);
    // "none" is a deliberate null, whereas a path that leads nowhere throws.
    if (path == "none") return nullptr;
    // Tries the path from the object itself, then from each parent up to `root`, so the nearest
    // match wins.
    for (SceneObject* from = &self; from; from = ParentWithin(*from, root)) {
        Ref<SceneObject> found;
        if (path.starts_with('#')) {
            // For "#Menu/Icon" the slash is at 5, so 4 characters make the name "Menu", and the
            // rest from 6 on is "Icon". If that is not below the object found, the climb goes on.
            const std::string_view name = path.substr(1, path.find('/') - 1);
            found = from->Name() == name ? from : from->FindBelow(name);
            if (found && name.size() + 1 < path.size()) found = found->Find(path.substr(name.size() + 2));
        } else {
            found = from->Find(path);
        }
        if (found) return found.Get();
    }
    throw std::invalid_argument(Format("no object \"{0}\" as seen from {1}", path, self.Path()));
}

std::vector<SceneObject*> BindContext::ResolveList(std::string_view paths) const {
    std::vector<SceneObject*> objects;
    for (const std::string& path : binding::SplitList(paths, false)) {
        const size_t star = path.find('*');
        if (star == path.npos) {
            objects.push_back(Resolve(path));
            continue;
        }
        // "Grid/Slot*/Icon": each child of Grid whose name begins so, and then the rest of the path.
        const size_t slash = path.rfind('/', star);
        // Here the slash is at 4 and the star at 9, which gives "Slot". Without a slash, `npos` +
        // 1 wraps to 0 and the prefix starts with the text.
        const std::string prefix = path.substr(slash + 1, star - slash - 1);
        for (const auto& child : (slash == path.npos ? &self : Resolve(path.substr(0, slash)))->OwnedChildren()) {
            if (!child->Name().starts_with(prefix)) continue;
            // The child is its own root, so a missing "Icon" throws instead of being found higher
            // up. With nothing after the star, "." stands for the child. If no child matches,
            // nothing is added and nothing is thrown.
            objects.push_back(BindContext{*child, child.get()}.Resolve("." + path.substr(star + 1)));
        }
    }
    return objects;
}

// "mSpeed" answers to "mSpeed" and to "speed", but not to "Speed". The check for an empty key also
// makes sure that `name[1]` exists.
bool Field::IsCalled(std::string_view key) const {
    return name == key || (name.size() == key.size() + 1 && !key.empty() && name[0] == 'm' && std::isupper(name[1]) &&
                           std::tolower(name[1]) == key[0] && name.substr(2) == key.substr(1));
}

void ComponentType::Add(ComponentType type) {
    Registry& registry = TheRegistry();
    const ComponentType& added = registry.types.emplace_back(std::move(type));
    // The key is the stored type's name, not that of the moved parameter. If a name is registered
    // twice, the later type is the one found.
    registry.byName[added.name] = &added;
    // Lineages cached so far may lack the new type.
    registry.lineages.clear();
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto& lineage = LineageOf(component);
    // A class that is not registered itself gives null, even where a base of it is.
    return !lineage.empty() && *lineage[0]->type == typeid(component) ? lineage[0] : nullptr;
}

std::vector<Field> ListFields(Component& component) {
    std::vector<Field> fields;
    for (const ComponentType* type : LineageOf(component)) {
        if (type->listFields) type->listFields(component, fields);
    }
    return fields;
}

// Builds the whole field list for each lookup, so a caller that needs a field often does better to
// keep the pointer. The first match wins, and fields of the component's own class are listed
// first.
FieldPointer FindField(Component& component, std::string_view name) {
    for (const Field& field : ListFields(component)) {
        if (field.IsCalled(name)) return field.operations->pointer(field.address);
    }
    return {};
}

void BindFields(const std::vector<Field>& fields, const XmlNode& node, const BindContext& context) {
    const auto bind = [&](const std::string& key, const XmlNode& source, const auto& read) {
        const auto field = std::ranges::find_if(fields, [&](const Field& each) { return each.IsCalled(key); });
        // `Fail` must not return, since `field` is dereferenced below.
        if (field == fields.end()) source.Fail(Format("<{0}> has no field \"{1}\"", node.name, key));
        try {
            read(*field);
        } catch (const std::invalid_argument& error) {
            source.Fail(Format("{0}: {1}", key, error.what()));
        }
    };
    for (const auto& [key, text] : node.attributes) {
        bind(key, node, [&](const Field& field) { field.operations->readText(field.address, text, context); });
    }
    // Children are read after the attributes, so a child element wins where both name the same
    // field.
    for (const XmlNode& child : node.children) {
        bind(child.name, child, [&](const Field& field) { field.operations->readNode(field.address, child, context); });
    }
    if (!context.unbound) return;
    for (const Field& field : fields) {
        // An attribute counts as binding whatever it says, so an explicit "none" is not reported.
        // A field that a child element filled is judged by its value alone.
        const bool named =
            std::ranges::any_of(node.attributes, [&](const auto& each) { return field.IsCalled(each.first); });
        if (!named && field.operations->isUnbound(field.address)) {
            context.unbound->push_back(Format("{0}: <{1}> leaves {2} unbound", node.origin, node.name, field.name));
        }
    }
}

bool HasHandler(const Component& component, std::string_view name) {
    return FindHandler(component, name) != nullptr;
}

// False means only that there is no such handler. One that throws is logged and still counts as
// called.
bool CallHandler(Component& component, std::string_view name, const HandlerArgs& args) {
    const auto* handler = FindHandler(component, name);
    if (!handler) return false;
    // Taken before the call, because the handler may destroy the component. The object can go too,
    // hence the check when logging.
    const Ref<SceneObject> object = component.Object();
    try {
        handler->call(component, args);
    } catch (...) {
        EngineLog::CurrentException(object ? object->Path() : "");
    }
    return true;
}

void NamedCall::operator()(const HandlerArgs& extra) const {
    if (!target) return;
    HandlerArgs all = args;
    // Own arguments come first: a call written with (2, true) and given an extra 5 passes 2, true,
    // 5.
    all.insert(all.end(), extra.begin(), extra.end());
    const std::string name = handler;  // the handler may rebind this call
    if (!CallHandler(*target, name, all))
        EngineLog::Write(LogLevel::Error, "No handler " + name, target->Object()->Path());
}

void ReadFieldText(std::string_view text, bool& value, const BindContext&) {
    // `Required` throws before the assignment, so bad text leaves the old value in place.
    value = Required(ParseBool(text), text);
}
void ReadFieldText(std::string_view text, int& value, const BindContext&) {
    value = Required(ParseInt(text), text);
}
void ReadFieldText(std::string_view text, int64_t& value, const BindContext&) {
    value = Required(ParseInt64(text), text);
}
void ReadFieldText(std::string_view text, float& value, const BindContext&) {
    value = Required(ParseFloat(text), text);
}
void ReadFieldText(std::string_view text, double& value, const BindContext&) {
    value = Required(ParseDouble(text), text);
}
void ReadFieldText(std::string_view text, std::string& value, const BindContext&) {
    // Turns a written backslash and n into a real line break.
    value = ReplaceAll(text, "\\n", "\n");
}
void ReadFieldText(std::string_view text, Vector2& value, const BindContext&) {
    ReadNumbers(text, {&value.x, 2}, 2);
}
void ReadFieldText(std::string_view text, Vector3& value, const BindContext&) {
    // Two numbers are enough, and z then stays as it was.
    ReadNumbers(text, {&value.x, 3}, 2);
}
void ReadFieldText(std::string_view text, Vector4& value, const BindContext&) {
    ReadNumbers(text, {&value.x, 4}, 4);
}
void ReadFieldText(std::string_view text, Curve& value, const BindContext&) {
    value = Required(Curve::Parse(text), text);
}

void ReadFieldText(std::string_view text, Rect& value, const BindContext&) {
    // Read into an array first, so a bad number leaves the rectangle untouched.
    float numbers[4] = {};
    ReadNumbers(text, numbers, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadFieldText(std::string_view text, Color& value, const BindContext&) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2) binding::ThrowBadText(text, typeid(Color));
    value = Required(words[0].starts_with('#') ? Color::FromHex(words[0]) : Theme::FindColor(words[0]), text);
    // The second word replaces the alpha that the colour came with, as in "#ff0000 0.5".
    if (words.size() == 2) value.a = Required(ParseFloat(words[1]), text);
}

void ReadFieldText(std::string_view text, NamedCall& value, const BindContext& context) {
    // Cleared first, so that neither "none" nor a failure leaves an earlier target behind.
    value = {};
    if (text.empty() || text == "none") return;
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        // "OnClick_Tab(2, true)" has its bracket at 11 and 20 characters, so the 7 from 12 on are
        // "2, true". Each comma separates, so a text argument cannot contain one. Object arguments
        // are resolved from the field's holder, not from the target.
        for (const std::string& arg : binding::SplitList(text.substr(open + 1, text.size() - open - 2), false)) {
            value.args.push_back(ReadArg(arg, context));
        }
        // Cut off before the search for a colon, which would otherwise find one inside an
        // argument.
        text = text.substr(0, open);
    }
    const size_t colon = text.find(':');
    value.handler = text.substr(colon + 1);
    SceneObject* object = colon == text.npos ? &context.self : context.Resolve(text.substr(0, colon));
    // The climb also applies after an explicit path: if that object has no such handler, its
    // parents are tried up to `root`.
    for (; object && !value.target; object = ParentWithin(*object, context.root)) {
        value.target = FindHandlerOwner(*object, value.handler);
    }
    if (!value.target) throw std::invalid_argument("unknown handler " + value.handler);
}

namespace binding {

void ThrowBadText(std::string_view text, const std::type_info& wanted) {
    throw std::invalid_argument(Format("\"{0}\" is no {1}", text, TypeName(wanted)));
}

void ThrowLacksComponent(const SceneObject& object, const std::type_info& wanted) {
    throw std::invalid_argument(Format("{0} has no {1}", object.Path(), TypeName(wanted)));
}

// With `atBlanks` false only commas separate, so "Main Menu, Close" gives two items and the first
// keeps its inner blank.
std::vector<std::string> SplitList(std::string_view text, bool atBlanks) {
    auto words = SplitWords(Trim(text), atBlanks ? ", \t\r\n" : ",");
    for (std::string& word : words) word = std::string(Trim(word));
    return words;
}

void Remap(NamedCall& call, const CopyMap& map) {
    Remap(call.target, map);
    // Arguments can refer to objects and components too. The visitor needs a `Remap` overload for
    // each type that `HandlerArg` can hold.
    for (HandlerArg& arg : call.args) std::visit([&](auto& value) { Remap(value, map); }, arg);
}

// A truth value counts as 1 or 0, and text has to parse. For a vector or a reference the final
// `std::get` throws `std::bad_variant_access`.
double ArgAsNumber(const HandlerArg& arg) {
    if (const auto* truth = std::get_if<bool>(&arg)) return *truth;
    if (const auto* integer = std::get_if<int>(&arg)) return *integer;
    if (const auto* text = std::get_if<std::string>(&arg)) return Required(ParseDouble(*text), *text);
    return std::get<float>(arg);
}

std::string ArgAsText(const HandlerArg& arg) {
    const auto* text = std::get_if<std::string>(&arg);
    // Handled before `ArgAsNumber` would widen it to a double: 0.1f widened is about
    // 0.10000000149.
    if (const auto* real = std::get_if<float>(&arg)) return ToText(*real);
    return text ? *text : ToText(ArgAsNumber(arg));
}

Ref<SceneObject> ArgAsObject(const HandlerArg& arg) {
    // A component stands for the object it sits on, and an empty reference gives null. Anything
    // but a reference throws below.
    if (const auto* component = std::get_if<Ref<Component>>(&arg)) return *component ? (*component)->Object() : nullptr;
    return std::get<Ref<SceneObject>>(arg);
}

}  // namespace binding
