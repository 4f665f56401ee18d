// Hides the mesh on its object and shows what a clip does to that mesh's look on the picture beside it.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

class MeshRenderer;
class Picture;

class uMeshAniToTexture : public Component {
public:
    void Init();

    void OnCreate() override { Init(); }
    void OnEnable() override { Init(); }
    void OnDisable() override { Init(); }

private:
    void OnRender();

    MaterialPtr _OriginMaterial;

    Ref<MeshRenderer> mRender;
    Ref<Picture> mTexture;
    MaterialPtr mMaterialInst;
    /// The values read at the last drawing, for the next.
    Material mProp{"Unlit"};

    FIELDS(_OriginMaterial);
};
