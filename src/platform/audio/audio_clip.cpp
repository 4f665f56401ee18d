/*
 * Turns a recipe asset into a clip that holds its parsed score by shared pointer. The constructor
 * throws on a faulty recipe; `Load` catches that and gives null, and both the lookup by name and
 * the field reader go through it.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/score.h"
#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"

AudioClip::AudioClip(std::string name, std::string_view recipe)
    : mName(std::move(name)), mScore(std::make_shared<Score>(Score::Parse(recipe))) {}

AudioClipPtr AudioClip::Load(const Asset& asset) {
    if (!asset) return nullptr;
    try {
        return std::make_shared<AudioClip>(asset.Name(), WithoutByteOrderMark(asset.Bytes()));
    } catch (const std::invalid_argument& error) {
        EngineLog::WarningOnce(Format("Sound {0}: {1}", asset.Path(), error.what()));
        return nullptr;
    }
}

AudioClipPtr AudioClip::Find(std::string_view name) {
    return Load(Assets::Find(name, kExtension));
}

float AudioClip::Length() const {
    return mScore->length;
}

void ReadFieldText(std::string_view text, AudioClipPtr& value, const BindContext&) {
    // The field is overwritten even when nothing is found, so a missing sound leaves it null.
    value = AudioClip::Find(text);
    if (!value) EngineLog::WarningOnce(Format("Missing sound: {0}", text));
}
