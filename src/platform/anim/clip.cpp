/*
 * Turns XML into clips and samples their tracks. `Clip::Parse` reads the attributes, then each
 * child as an event or a track, and refuses unknown names so that a typing error does not pass
 * unnoticed. It leaves keys and events in order of time, which the binary searches here and in the
 * animator need. Clips named in a text field come from files that are parsed once and then shared.
 */
#include "platform/anim/clip.h"

#include "platform/anim/animator.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"
#include "platform/scene/templates.h"

namespace {

const std::map<std::string_view, PropertyKind> kTrackElements = {
    {"move", PropertyKind::Position}, {"rotate", PropertyKind::Rotation}, {"scale", PropertyKind::Scale},
    {"show", PropertyKind::Active},   {"alpha", PropertyKind::Alpha},     {"field", PropertyKind::Field}};

// A missing attribute leaves the given default. A bad value is reported through the node, with the
// attribute's name in front.
template <class T>
T ReadAttribute(const XmlNode& node, std::string_view key, T value, const BindContext& context) {
    try {
        if (const std::string* text = node.Attribute(key)) binding::ReadText(*text, value, context);
    } catch (const std::invalid_argument& error) {
        node.Fail(Format("{0}: {1}", key, error.what()));
    }
    return value;
}

void AllowAttributes(const XmlNode& node, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : node.attributes) {
        if (std::ranges::find(keys, key) == keys.end()) node.Fail(Format("<{0}> has no \"{1}\"", node.name, key));
    }
}

/// One number is a turn about z, or fills every part. Two leave z at rest: 1 for a scale, else 0.
std::optional<Vector4> ReadNumbers(std::span<const std::string> words, PropertyKind kind) {
    if (words.empty() || words.size() > 4) return std::nullopt;
    // A scale of "2 3" becomes (2, 3, 1, 1) and "2" becomes 2 in every part, while a rotation of
    // "45" becomes (0, 0, 45, 0).
    Vector4 value(kind == PropertyKind::Scale ? 1 : 0);
    for (size_t i = 0; i < words.size(); ++i) {
        const auto number = ParseFloat(words[i]);
        if (!number) return std::nullopt;
        value[i] = *number;
    }
    if (words.size() > 1) return value;
    return kind == PropertyKind::Rotation ? Vector4(0, 0, value.x, 0) : Vector4(value.x);
}

std::optional<Vector4> ReadValue(std::span<const std::string> words, PropertyKind kind) {
    if (words.empty()) return std::nullopt;
    // The order of the attempts decides: a truth word first, then numbers, then a colour. A theme
    // colour whose name reads as a number is therefore not reached.
    if (const auto truth = ParseBool(words[0])) return Pack(*truth);
    auto color = words[0].starts_with('#') ? Color::FromHex(words[0]) : std::nullopt;
    if (const auto numbers = ReadNumbers(words, kind)) return numbers;
    if (!color) color = Theme::FindColor(words[0]);
    if (!color) return std::nullopt;
    // A second word replaces the alpha, as in "#FF0000 0.5"; if it is no number, the colour keeps
    // its own.
    return Pack(color->WithAlpha(words.size() > 1 ? ParseFloat(words[1]).value_or(color->a) : color->a));
}

/// "time: value [ease]"
Track::Key ReadKey(const XmlNode& node, std::string_view text, PropertyKind kind, Ease ease) {
    // "0.5: 10 20 InOutSine" on a move track gives time 0.5, the value (10, 20, 0, 0) and that
    // ease in place of the track's.
    const size_t colon = text.find(':');
    const auto time = ParseFloat(text.substr(0, colon));
    if (!time || colon == std::string_view::npos) node.Fail(Format("\"{0}\" is not \"time: value\"", Trim(text)));
    auto words = SplitWords(text.substr(colon + 1));
    // A lone word is taken as the value, even if it spells an ease. A last word that names no ease
    // stays part of the value.
    if (words.size() > 1 && !ParseFloat(words.back())) {
        if (const auto own = ParseEnum<Ease>(words.back(), true)) {
            ease = *own;
            words.pop_back();
        }
    }
    const auto value = ReadValue(words, kind);
    // A field may hold something that is no number, truth or colour; its key then has no value,
    // only the text.
    if (!value && kind != PropertyKind::Field) node.Fail(Format("bad value in \"{0}\"", Trim(text)));
    // A switch has nothing in between, so `Step` overrides even an ease written in the key.
    const bool isSwitch = kind == PropertyKind::Active || (!words.empty() && ParseBool(words[0]));
    return {*time, value, Join(words, " "), isSwitch ? Ease::Step : ease};
}

Track ReadTrack(const XmlNode& node, Ease ease, const BindContext& context) {
    const auto kind = kTrackElements.find(node.name);
    // The iterator is used unchecked below, which relies on `Fail` not returning.
    if (kind == kTrackElements.end()) node.Fail(Format("a clip has no <{0}>", node.name));
    AllowAttributes(node, {"path", "name", "keys", "by", "ease"});
    ease = ReadAttribute(node, "ease", ease, context);
    Track track{node.AttributeOr("path"), kind->second, node.AttributeOr("name"), node.Attribute("by") != nullptr, {}};
    // When both attributes are present, "by" wins and "keys" is not read. Empty pieces are
    // skipped, so a closing semicolon does no harm.
    for (const std::string& text : SplitWords(node.AttributeOr(track.relative ? "by" : "keys"), ";")) {
        if (!Trim(text).empty()) track.keys.push_back(ReadKey(node, text, track.kind, ease));
    }
    if (track.keys.empty()) node.Fail("a track needs keys");
    // `KeyAt` searches by halves and needs this order. Equal times are allowed and make a jump, as
    // the later key wins.
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) node.Fail("keys must be in the order of time");
    return track;
}

ClipEvent ReadEvent(const XmlNode& node, const BindContext& context) {
    AllowAttributes(node, {"time", "path", "call", "args"});
    ClipEvent event{ReadAttribute(node, "time", 0.f, context), node.AttributeOr("path"), node.AttributeOr("call"), {}};
    for (const std::string& word : SplitWords(node.AttributeOr("args"), ",")) {
        // Whole numbers are tried first, since they would also read as fractions: "3" becomes an
        // int, "0.5" a float, "true" a bool, and the rest trimmed text.
        if (const auto number = ParseInt(word)) {
            event.args.emplace_back(*number);
        } else if (const auto fraction = ParseFloat(word)) {
            event.args.emplace_back(*fraction);
        } else if (const auto truth = ParseBool(Trim(word))) {
            event.args.emplace_back(*truth);
        } else {
            event.args.emplace_back(std::string(Trim(word)));
        }
    }
    return event;
}

}  // namespace

// Gives the last key at or before the time, or the first key when the time is earlier than all.
// With keys at 0, 1 and 2, a time of 1.5 gives the one at 1. The track must have a key, which
// `ReadTrack` ensures.
const Track::Key& Track::KeyAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? *after : *(after - 1);
}

Vector4 Track::ValueAt(float time) const {
    const Key& key = KeyAt(time);
    const Vector4 value = key.value.value_or(Vector4(0));
    // Holds the first value before the track begins and the last one after it ends, and keeps
    // `next` below within the list.
    if (&key == &keys.back() || time <= key.time) return value;
    const Key& next = *(&key + 1);
    // The ease belongs to the key being approached. Between keys at 1 and 3, a time of 1.5 puts
    // 0.25 into it. The divisor is above 0, because the next key lies later than `time`. A next
    // key without a value holds the present one.
    return Blend(value, next.value.value_or(value), ApplyEase(next.ease, (time - key.time) / (next.time - key.time)));
}

Clip Clip::Parse(const XmlNode& node, const BindContext& context) {
    if (node.name != "clip" || !node.Attribute("name")) node.Fail("expected <clip name=\"...\">");
    AllowAttributes(node, {"name", "length", "loop", "ease", "next", "blend", "hold", "behaviours"});
    Clip clip;
    clip.name = node.AttributeOr("name");
    clip.loop = ReadAttribute(node, "loop", false, context);
    clip.next = node.AttributeOr("next");
    clip.blendSeconds = ReadAttribute(node, "blend", 0.f, context);
    clip.hold = ReadAttribute(node, "hold", false, context);
    for (const std::string& name : SplitWords(node.AttributeOr("behaviours"), ", ")) {
        // Behaviours are looked up while parsing, so they must be registered before the clip is
        // read.
        clip.behaviours.push_back(StateBehaviour::Find(name));
        if (!clip.behaviours.back()) node.Fail(Format("unknown behaviour {0}", name));
    }
    const Ease ease = ReadAttribute(node, "ease", Ease::InOutSine, context);
    for (const XmlNode& child : node.children) {
        if (child.name == "event") {
            ClipEvent event = ReadEvent(child, context);
            // Without a "length", the clip lasts until its latest event or key: a last key at 1.5
            // and an event at 2 give 2.
            clip.length = std::max(clip.length, event.time);
            // Inserting behind equal times keeps such events in the order of the file.
            const auto place = std::ranges::upper_bound(clip.events, event.time, {}, &ClipEvent::time);
            clip.events.insert(place, std::move(event));
        } else {
            clip.length =
                std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child, ease, context)).keys.back().time);
        }
    }
    // A written length replaces the measured one even when shorter, and a negative one becomes 0.
    clip.length = std::max(ReadAttribute(node, "length", clip.length, context), 0.f);
    return clip;
}

void ReadFieldNode(const XmlNode& node, ClipSet& value, const BindContext& context) {
    for (const XmlNode& child : node.children)
        value.clips.push_back(std::make_shared<Clip>(Clip::Parse(child, context)));
}

void ReadFieldText(std::string_view text, ClipSet& value, const BindContext& context) {
    struct File {
        Asset asset;
        ClipSet set;
    };
    static std::map<std::string, File> files;
    // Entries whose asset is gone are dropped; sets that took their clips still hold them through
    // the shared pointers.
    std::erase_if(files, [](const auto& entry) { return !entry.second.asset; });

    for (const std::string& name : SplitWords(text, ", ")) {
        const Asset asset = Assets::Find(name, ".anim");
        if (!asset) throw std::invalid_argument(Format("no clip file {0}", name));
        auto file = files.find(asset.Id());
        if (file == files.end()) {
            ClipSet set;
            // Parsed in full before it is stored, so a file that throws leaves no half-read entry
            // behind.
            ReadFieldNode(ParseXml(asset.Bytes(), asset.Path()), set, context);
            file = files.emplace(asset.Id(), File{asset, std::move(set)}).first;
        }
        // Only the pointers are copied, so all users of a file share its clips. They follow the
        // order of the names, which matters to an animator that starts with the first clip.
        value.clips.insert(value.clips.end(), file->second.set.clips.begin(), file->second.set.clips.end());
    }
}
