// The bases through which managers are reached. `T` is the deriving class itself.
#pragma once

#include "frame/log/debug.h"
#include "platform/core/type_name.h"
#include "platform/scene/scenes.h"

struct DF_MAIN_SINGLETON {
    static constexpr const char* NETWORK = "NetManager";
};

/// A manager that is placed in a scene and lives as long as its object.
template <class T>
class ObjectSingleton : public Component {
public:
    /// Empty, and logged, when no scene holds one.
    static Ref<T> Instance() {
        if (!Check()) {
            Debug::LogError("There needs to be one active " + TypeName<T>() +
                            " script on a GameObject in your scene. / 해당 스크립트를 가진 오브젝트가 씬에 없습니다.");
        }
        return sInstance;
    }

    static bool Check() {
        if (!sInstance) sInstance = Scenes::FindComponent<T>();
        return static_cast<bool>(sInstance);
    }

private:
    static inline Ref<T> sInstance;
};

/// A manager that is made at its first use, on a persistent object of its own name.
template <class T>
class InstanceSingleton : public Component {
public:
    InstanceSingleton() {
        if (!mb_RegularAwake)
            Debug::LogError("### Error : Irregular Constructor Call of InstanceSingleton : " + TypeName<T>());
    }

    static Ref<T> Instance() {
        _check_created();
        return sInstance;
    }

    static bool Check() { return static_cast<bool>(sInstance); }

    /// True when this call made it.
    static bool _check_created() {
        if (sInstance) return false;
        const Ref<SceneObject> object = SceneObject::Create(TypeName<T>());
        mb_RegularAwake = true;
        sInstance = object->AddComponent<T>();
        mb_RegularAwake = false;
        object->MakePersistent();
        return true;
    }

protected:
    /// The next use makes a new one. Gives the one that there was.
    static Ref<T> ForgetInstance() { return std::exchange(sInstance, {}); }

private:
    static inline Ref<T> sInstance;
    static inline bool mb_RegularAwake = false;
};

/// The same, with a hook that runs once the instance can be reached.
template <class T>
class InstanceSingleton_ever : public InstanceSingleton<T> {
public:
    static Ref<T> Instance() {
        _check_created();
        return InstanceSingleton<T>::Instance();
    }

    static void _check_created() {
        if (InstanceSingleton<T>::_check_created()) static_cast<InstanceSingleton_ever&>(*Instance()).OnCreated();
    }

    virtual void OnCreated() {}
};

/// A manager that is found by its type or by the name of its object.
template <class T>
class SingletonObject : public Component {
public:
    static Ref<T> Instance() {
        if (!_instance) _instance = Scenes::FindComponent<T>();
        if (_instance) return _instance;
        if (const Ref<SceneObject> object = Scenes::Find(TypeName<T>())) return _instance = object->GetComponent<T>();
        MyLogger::LogWarning("[SingletonObject] not found object: " + TypeName<T>());
        return {};
    }

    void SetParent(const std::string& parentObject, bool isPersitant) {
        Ref<SceneObject> parent = Scenes::Find(parentObject);
        if (!parent) {
            parent = SceneObject::Create(parentObject);
            MyLogger::Log("[SingletonObject] SetParent singletonObject is new.");
        }
        Object()->SetParentKeepingWorld(parent);
        if (isPersitant) parent->MakePersistent();
    }

    void OnQuit() override { Forget("' destroyed on application quit."); }
    void OnDestroy() override { Forget("' destroyed onDestroy."); }

private:
    static void Forget(const char* reason) {
        if (std::exchange(_instance, {})) MyLogger::Log("[SingletonObject] Instance '" + TypeName<T>() + reason);
    }

    static inline Ref<T> _instance;
};
