/*
 * Feeds the picture's material from the hidden mesh's material each time the picture is drawn. The
 * values pass through `mProp`, which is applied before it is refilled, so the picture runs one
 * drawing behind the mesh.
 */
#include "frame/widgets/mesh_ani_to_texture.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/picture.h"

REGISTER_COMPONENT(uMeshAniToTexture);

void uMeshAniToTexture::Init() {
    mRender = GetComponent<MeshRenderer>();
    if (mRender) mRender->SetEnabled(false);
    if (!mMaterialInst && _OriginMaterial) mMaterialInst = _OriginMaterial->Copy();
    // Create, enable and disable all come through here, so the picture is hooked up once and later
    // calls stop at this line.
    if (mTexture) return;
    mTexture = GetComponent<Picture>();
    if (!mTexture) return;
    mTexture->onRender = {this, &uMeshAniToTexture::OnRender};
    mTexture->SetMaterial(mMaterialInst);
}

void uMeshAniToTexture::OnRender() {
    if (!mRender || !mMaterialInst) return;
    mMaterialInst->SetValuesFrom(mProp);
    const Material& animated = *mRender->SharedMaterial();
    mProp.SetValuesFrom(animated);
    // The renderer's own colour is multiplied in, since the material's values do not contain it.
    mProp.SetColor("_Color", animated.GetColor("_Color", _OriginMaterial->GetColor("_Color")) * mRender->color);
}
