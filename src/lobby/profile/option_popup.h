// The options: sound, language, account and support.
#pragma once

#include "frame/popup/base_popup.h"

class Grid;
class InputField;
class Label;
class Slider;
class Sprite;
class Toggle;
class uOptionLanguage;
enum class AuthError : int32_t;
enum class LoginTypes : int32_t;

class OptionPopupoManager {
public:
    /// Redraws the name, tells the player and refreshes.
    virtual void ChangedNickName() = 0;
    /// As the error table says; a code without a row shows nothing.
    virtual void ShowErrorMessage(int aiErrorTID) = 0;
    /// Money and badges.
    virtual void UpdateUI() = 0;

protected:
    ~OptionPopupoManager() = default;
};

/// It lives as long as the lobby, and each opening sets it afresh from the settings and the player. The dialogs of
/// linking, signing out and renaming are parts of it: while one is up, the main page is hidden.
class uOptionPopup : public uBasePopup {
public:
    /// A look that the popup flips itself; it stores and sends nothing.
    struct CustomToggle {
        bool IsCheck() const { return _mbCheck; }
        void Check(bool abCheck);
        void Toggle() { Check(!_mbCheck); }

        OptionalRef<SceneObject> _ObjOn, _ObjOff;
        bool _mbCheck = false;

        FIELDS(_ObjOn, _ObjOff, _mbCheck);
    };

    /// The closed combo shows the language; the open one is the list.
    struct CustomComboBox {
        void Expand(bool abOpen) const;

        Ref<SceneObject> _ObjButton;
        Ref<Label> _LabelLangauge;
        /// Marks the chosen row of the list.
        Ref<SceneObject> _ObjectMaker;
        Ref<SceneObject> _ObjListRoot;

        FIELDS(_ObjButton, _LabelLangauge, _ObjectMaker, _ObjListRoot);
    };

    struct LogoutPopup {
        Ref<SceneObject> _mRoot;
        Ref<Label> _LabelDesc;

        FIELDS(_mRoot, _LabelDesc);
    };

    struct LinkPopup {
        void ShowPopup(LoginTypes aType);

        /// Set by `ShowPopup`.
        LoginTypes PopupType{};
        Ref<SceneObject> _mRoot;
        Ref<Label> _mTitle;
        Ref<Sprite> _ImgIcon;

        FIELDS(_mRoot, _mTitle, _ImgIcon);
    };

    struct NamePopup {
        void Show() const;
        /// Also empties the field.
        void Close() const;

        Ref<SceneObject> _mRoot;
        Ref<InputField> _mInput;

        FIELDS(_mRoot, _mInput);
    };

    struct GuestLogoutPopup {
        Ref<SceneObject> _mRoot;

        FIELDS(_mRoot);
    };

    void SetManager(Ref<OptionPopupoManager> aManager) { mManager = std::move(aManager); }
    /// Once, after the lobby has made it.
    void InitPacketHandler();
    /// When the lobby ends.
    void ClearPacketHandler();

    void Open() override;
    void Close() override { uBasePopup::Close(); }
    bool OneTimePopup() const override { return false; }
    void OnChangeLanguage() override { SetLanguageList(); }

    void OnClick_Close();
    void OnClick_Tab(Ref<SceneObject> aContent);
    void OnChange_BGM(float afVolume);
    void OnChange_EFFECT(float afVolume);
    void OnToggle_Notice() { mToggleNotice.Toggle(); }
    void OnToggle_Push() { mTogglePush.Toggle(); }

    void OnClick_Language();
    /// `aRect.x` is the language and `aRect.y` the world height of its row.
    void OnClick_ChildLanguageButton(Rect aRect);

    void OnClick_Link_Google();
    void OnClick_Link_Facebook();
    void OnClick_Confirm_Link_Popup();
    void OnClick_Close_Link_Popup();

    void OnClick_LogOut();
    void OnClick_Confirm_LogOut_Popup();
    void OnClick_Cancel_LogOut_Popup();
    void OnClick_Confirm_Guest_LogOut_Popup() { SignOut(); }
    void OnClick_Cancel_Guest_LogOut_Popup();

    void OnClick_ChangeName();
    void OnClick_ChangeName_Confirm(std::string aName);
    void OnClick_ChangeName_Cancel();

    void OnClick_Copy_CSCode();
    void OnClick_Conditions();
    void OnClick_PrivacyPolicy();
    void OnClick_Global_Community();
    void OnClick_Korean_Community();
    void OnClick_Eng_Community();
    void OnClick_Discord_Community();
    void OnClick_CustomerCenter();

    // Previews of the link buttons for each login type.
    void SetLinkButtons_Guset();
    void SetLinkButtons_Google();
    void SetLinkButtons_FaceBook();
    void SetLinkButtons_None();

private:
    void SetLanguageList();
    void SetLinkButtons(LoginTypes aType);
    void ShowNameButton();
    void ShowMainPage();
    void CloseDialogs();
    void OnCompleteLinkFireBase(AuthError aCode);
    Routine CoLinkResult(AuthError aCode);
    void OptionErrorCallBack(E_POPUP_RESULT aResult);
    void Ack_OAUTHSIGN(const std::string& astrJson);
    void Ack_NICKCHANGE(const std::string& astrJson);
    void SignOut();

    Ref<SceneObject> _mOptionRoot;
    std::vector<Ref<Toggle>> _mTabs;
    std::vector<Ref<SceneObject>> _mTabContents;
    Ref<Slider> mBGMSlider, mEffectSlider;
    CustomComboBox mComboLanguage;
    CustomToggle mToggleNotice, mTogglePush;
    Ref<SceneObject> mObjChangeNickName, mObjDisbaleChangeNickName;
    Ref<SceneObject> mUnLinkGoogle, mLinkGoogle, mDisableLinkGoogle;
    Ref<SceneObject> mUnLinkFacebook, mLinkFacebook, mDisableLinkFacebook;
    /// Nothing switches it.
    CustomToggle mToggleNotch;
    Ref<Label> mLabelCsCode;
    LogoutPopup mLogoutPopup;
    LinkPopup mLinkPopup;
    NamePopup mNamePopup;
    GuestLogoutPopup mGuestLogoutPopup;
    Ref<Grid> _GridCommunity;
    Ref<SceneObject> mEngCommunity, mKoeanCommunity;
    Ref<uOptionLanguage> mOptionLanguage;
    Ref<OptionPopupoManager> mManager;

    FIELDS(_mOptionRoot, _mTabs, _mTabContents, mBGMSlider, mEffectSlider, mComboLanguage, mToggleNotice, mTogglePush,
           mObjChangeNickName, mObjDisbaleChangeNickName, mUnLinkGoogle, mLinkGoogle, mDisableLinkGoogle,
           mUnLinkFacebook, mLinkFacebook, mDisableLinkFacebook, mToggleNotch, mLabelCsCode, mLogoutPopup, mLinkPopup,
           mNamePopup, mGuestLogoutPopup, _GridCommunity, mEngCommunity, mKoeanCommunity, mOptionLanguage);
    HANDLERS(OnClick_Close, OnClick_Tab, OnChange_BGM, OnChange_EFFECT, OnToggle_Notice, OnToggle_Push,
             OnClick_Language, OnClick_Link_Google, OnClick_Link_Facebook, OnClick_Confirm_Link_Popup,
             OnClick_Close_Link_Popup, OnClick_LogOut, OnClick_Confirm_LogOut_Popup, OnClick_Cancel_LogOut_Popup,
             OnClick_Confirm_Guest_LogOut_Popup, OnClick_Cancel_Guest_LogOut_Popup, OnClick_ChangeName,
             OnClick_ChangeName_Confirm, OnClick_ChangeName_Cancel, OnClick_Copy_CSCode, OnClick_Conditions,
             OnClick_PrivacyPolicy, OnClick_Global_Community, OnClick_Korean_Community, OnClick_Eng_Community,
             OnClick_Discord_Community, OnClick_CustomerCenter);
};

/// The list of languages that the game value "trans_language_display" switches on, one button for each, built the
/// first time that it is shown.
class uOptionLanguage : public Component {
public:
    /// From bit i of the mask, language i. Bits that name no language are skipped, and those beyond the buttons.
    static std::vector<int32_t> LanguagesOf(int32_t aMask, size_t aButtons);

    /// Language and world height of the row that shows a language; none when no row does.
    std::optional<Rect> RowOf(int32_t aLanguage) const;

    void OnEnable() override;
    void OnClick_LanguageButton(Ref<SceneObject> aButton);

private:
    static constexpr float kRowHeight = 60, kListPadding = 40;

    void Build();

    std::vector<Ref<SceneObject>> _Buttons;
    Ref<Sprite> _BackImg;
    std::vector<int32_t> mLangCodes;
    int mIdx = 0;
    bool mbBuilt = false;

    FIELDS(_Buttons, _BackImg);
    HANDLERS(OnClick_LanguageButton);
};
