// A named sound, read from a recipe. It stays usable after its bundle is closed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Asset;
class AudioClip;
struct BindContext;
struct Score;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr std::string_view kExtension = ".snd";

    /// Null for an empty asset, and for a faulty recipe, which is logged.
    static AudioClipPtr Load(const Asset& asset);
    /// Among the built-in resources and the open bundles. Null when there is none.
    static AudioClipPtr Find(std::string_view name);
    /// Throws `std::invalid_argument` for a faulty recipe.
    AudioClip(std::string name, std::string_view recipe);

    const std::string& Name() const { return mName; }
    /// In seconds.
    float Length() const;
    const std::shared_ptr<const Score>& GetScore() const { return mScore; }

private:
    std::string mName;
    std::shared_ptr<const Score> mScore;
};

void ReadFieldText(std::string_view text, AudioClipPtr& value, const BindContext&);
