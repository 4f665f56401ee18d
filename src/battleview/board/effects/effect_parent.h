// The base of the board's pooled effects, and the factory that hands them out.
#pragma once

#include "frame/object_pool.h"

class ClipPlayer;
class ParticleSystem;

/// The object is used again under a new id, so an owner that outlives an effect keeps the id too.
class uEffectParent : public uObjectPoolParent<uEffectParent> {
public:
    void Initialize(int aiEffectID, std::string astrEffectName, const Ref<SceneObject>& aTransParent);
    /// Sets up the visible parts, the first time only.
    virtual void EffectLoading() {}

    int GetEffecID() const { return miEffectID; }
    const std::string& GetEffectName() const { return mstrEffectName; }

protected:
    /// One visible part. It is authored inside the effect's template, so each effect has its own copy.
    struct Visual {
        /// Hides it under `aParent`, keeping its local placement.
        void Load(const Ref<SceneObject>& aObject, const Ref<SceneObject>& aParent);
        void Play() const;
        void Hide() const;
        void StopEmitting() const;
        bool HasLiveParticles() const;
        bool IsAlive() const;

        Ref<SceneObject> object;
        /// The first at or under the object. It stands for those below it.
        Ref<ParticleSystem> particles;
        Ref<ClipPlayer> animation;
    };

    /// Calls `aRemove` at the first check that finds `aIsAlive` false.
    Routine CoCheckDestory(Callback<bool()> aIsAlive, Action aRemove);

private:
    int miEffectID = 0;
    std::string mstrEffectName;
};

/// An effect's name is the path of its template.
class IEffectManager {
public:
    /// Empty for an empty or unknown name, and for an effect of another class.
    template <class T>
    Ref<T> CreateEffect(const std::string& astrEffectName) {
        const Ref<uEffectParent> effect = CreateAnyEffect(astrEffectName);
        const Ref<T> typed = effect.As<T>();
        if (effect && !typed) effect->ReturnObjectPool();
        return typed;
    }
    /// The same by an alias of the resource-path table, such as "effect_move_target".
    template <class T>
    Ref<T> CreateEffectByAlias(std::string_view astrAlias) {
        return CreateEffect<T>(ResourceOf(astrAlias));
    }
    virtual void PreLoadingEffect(const std::string& astrEffectName) = 0;

    /// Empty for a missing row, which the table reports.
    static std::string ResourceOf(std::string_view astrAlias);

protected:
    ~IEffectManager() = default;
    virtual Ref<uEffectParent> CreateAnyEffect(const std::string& astrEffectName) = 0;
};
