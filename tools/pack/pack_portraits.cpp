/*
 * Generates a picture for each portrait row in every bundle that has a matching layout. Layouts
 * are templates whose size is filled in once on reading, while emoji and shades are filled in for
 * each portrait. Pictures already among the bundle's sources take precedence.
 */
#include <fnmatch.h>

#include <set>

#include "data/tables/text_parser.h"
#include "platform/core/maths.h"
#include "platform/core/text.h"
#include "tools/pack/pack.h"

namespace {

constexpr int kLayoutCellCount = 6, kPortraitCellCount = 3;
/// Shades lean towards the night sky of the palette, so that every picture sits well on it.
constexpr Color kNight = Color::FromBytes(10, 12, 32);

struct Layout {
    std::string pattern, bundle, atlas;
    /// The text of a .pic file, with its size filled in.
    std::string picture;
};

std::vector<Layout> ReadLayouts(const std::string& aFolder) {
    std::vector<Layout> layouts;
    for (TextParser parser = ReadSourceTable(aFolder + "/layouts.tsv", kLayoutCellCount); !parser.IsEOF();) {
        Layout& layout = layouts.emplace_back();
        layout.pattern = parser.ReadBlockString();
        layout.bundle = parser.ReadBlockString();
        layout.atlas = parser.ReadBlockString();
        layout.picture = ReadSource(Format("{0}/layouts/{1}.pic", aFolder, parser.ReadBlockString()));
        // The last two cells of the row are the width and the height, in this order. Each pass of
        // the loop consumes one of them.
        for (const char* side : {"$width", "$height"})
            layout.picture = ReplaceAll(layout.picture, side, parser.ReadBlockString());
    }
    return layouts;
}

// The shades are mixed channel by channel. A red of 200 gives 105 for $dark, halfway to the 10 of
// kNight, and 48 for $deep, four fifths of the way.
std::string Paint(const Layout& aLayout, const std::string& aEmoji, Color aColor) {
    const std::pair<const char*, Color> shades[] = {{"$color", aColor},
                                                    {"$light", Lerp(aColor, kWhite, 0.55f)},
                                                    {"$dark", Lerp(aColor, kNight, 0.5f)},
                                                    {"$deep", Lerp(aColor, kNight, 0.8f)}};
    std::string picture = ReplaceAll(aLayout.picture, "$emoji", "emoji:" + aEmoji);
    for (const auto& [name, shade] : shades) picture = ReplaceAll(picture, name, "#" + shade.ToHex());
    return picture;
}

// Entries are sorted, so if any starts with the stem, the first one not below it does. The stem
// ends in a dot: "A/Fox." finds "A/Fox.png" with any extension, but not "A/Foxy.png".
bool IsHandMade(const ZipEntries& aEntries, const std::string& aStem) {
    const auto found = aEntries.lower_bound(aStem);
    return found != aEntries.end() && found->first.starts_with(aStem);
}

}  // namespace

void AddPortraits(const PackFolders& aFolders, BundleSources& aBundles) {
    const std::string folder = aFolders.content + "/art", path = folder + "/portraits.tsv";
    const std::vector<Layout> layouts = ReadLayouts(folder);
    for (TextParser parser = ReadSourceTable(path, kPortraitCellCount); !parser.IsEOF();) {
        const std::string name = parser.ReadBlockString(), emoji = parser.ReadBlockString();
        const std::optional<Color> color = Color::FromHex(parser.ReadBlockString());
        if (!color) throw std::runtime_error(Format("{0}: the colour of {1} is not #rrggbb", path, name));

        std::set<std::string> served;
        for (const Layout& layout : layouts) {
            // The first matching row for a bundle wins, so specific patterns belong above general
            // ones. The insertion must stay behind the match, or a row that does not match would
            // claim the bundle.
            if (fnmatch(layout.pattern.c_str(), name.c_str(), 0) != 0 || !served.insert(layout.bundle).second) continue;
            ZipEntries& entries = aBundles[layout.bundle];
            const std::string stem = Format("{0}/{1}.", layout.atlas, name);
            if (!IsHandMade(entries, stem)) entries[stem + "pic"] = Paint(layout, emoji, *color);
        }
        // Bundles with a hand-made picture count as served, so this fires only if no pattern fits
        // the name.
        if (served.empty()) throw std::runtime_error(Format("{0}: no row of layouts.tsv matches {1}", path, name));
    }
}
