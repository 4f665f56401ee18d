// The title's login screen. It shows one step of the start-up at a time, and passes each button on to its manager.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "platform/core/date_time.h"

class Label;
class ProgressBar;
class ScrollView;
class Toggle;
enum class E_START_SERVER_TYPE : int32_t;
enum class LoginTypes : int32_t;

// What the login screen asks of its owner. uTitleScene implements it, and each call answers a
// button the player pressed.
class LoginUIManager {
public:
    virtual void PushedDownLoadData() = 0;
    virtual void PushedAssetBundleComplete() = 0;
    virtual void ShowDetailCondition() = 0;
    virtual void PushedLogin(LoginTypes aType) = 0;
    virtual void PushedQuit() = 0;
    virtual void ConfirmBlock() = 0;
    virtual void ConfirmConditions() = 0;

protected:
    // Protected and not virtual, so outside code cannot delete an object through this interface.
    ~LoginUIManager() = default;
};

// Holds the steps as plain members and switches their root objects on and off. It keeps no record
// of the current step: what is open is known only from the roots.
class uLoginUI : public uDummyBaseUI {
public:
    // One panel of the screen. mRoot must be set before Open or Close is called. Only Open can be
    // overridden, so closing a step does nothing beyond hiding its root.
    struct LoginStep {
        virtual ~LoginStep() = default;
        virtual void Open() { mRoot->SetActive(true); }
        void Close() { mRoot->SetActive(false); }

        Ref<SceneObject> mRoot;
        FIELDS(mRoot);
    };

    struct DownLoadPoup : LoginStep {
        void SetTitle(std::string_view aValue);

        Ref<Label> mTitle;
        FIELDS_AFTER(LoginStep, mTitle);
    };

    // Shows two measures: the label counts the bundles done, and the bar follows the gauge value.
    struct DownLoading : LoginStep {
        void SetFileCnt(int aCurrent, int aCount);
        void SetGauge(float aValue);
        void SetComplete();

        Ref<Label> mLabel;
        Ref<ProgressBar> mProgress;
        FIELDS_AFTER(LoginStep, mLabel, mProgress);
    };

    struct DownLoadComplete : LoginStep {};
    struct SelectLoginType : LoginStep {};
    struct AlertGuestPopup : LoginStep {};

    // The toggles decide which buttons show. Changes should go through SetAgree, because setting a
    // toggle directly would leave the start button out of step.
    struct Conditions : LoginStep {
        void Open() override;
        void SetAgree(int aIndex, int aValue);
        void ToggleAgree(const Ref<Toggle>& aToggle);
        void ToggleAll();
        bool IsRequiredAgreed() const;

        /// Two that are required, and one that is not.
        std::vector<Ref<Toggle>> mToggles;
        // mObjStart and mObjAgree take turns: the first shows when both required toggles are on,
        // the second otherwise. SetAgree leaves mObjCancel alone.
        Ref<SceneObject> mObjStart, mObjAgree, mObjCancel;
        FIELDS_AFTER(LoginStep, mToggles, mObjStart, mObjAgree, mObjCancel);
    };

    // Shown beside another step rather than alone. Being a LoginStep, it is closed by AllClose
    // too, so it has to be opened again after each change of step.
    struct Config : LoginStep {
        Ref<Label> mVersion, mServer, DevLabel;
        FIELDS_AFTER(LoginStep, mVersion, mServer, DevLabel);
    };

    struct BlockPopup : LoginStep {
        void SetTitle(double aSecondsLeft);

        Ref<Label> mTitle;
        FIELDS_AFTER(LoginStep, mTitle);
    };

    UITYPE UIType() const override { return UITYPE::LOGIN; }
    void OnCreate() override;
    // uTitleScene passes itself in from OnInitialize. Without a manager, the login buttons do
    // nothing.
    void SetManager(Ref<LoginUIManager> aManager) { mManager = std::move(aManager); }

    // The scene calls this with at least 1; when there is nothing to download it goes straight on
    // to the login.
    void ShowDownLoadPopup(int aMegabytes);
    void ShowDownLoading();
    void SetFileCnt(int aCurrent, int aCount) { mDownLoading.SetFileCnt(aCurrent, aCount); }
    void SetDownLoadGauge(float aValue) { mDownLoading.SetGauge(aValue); }
    void SetDownloadComplete();
    void ShowLoginType();
    void ShowConditionsPopup();
    void ShowBlockPopup(DateTime aBlockEnd);
    void UpdateLabel(E_START_SERVER_TYPE aServerType);
    void AllClose();

    void OnClick_DownLoad();
    void OnClick_DownLoadCancel();
    void OnClick_DownLoadComplete() { mManager->PushedAssetBundleComplete(); }
    void OnClick_Google();
    void OnClick_Facebook();
    void OnClick_Guest();
    void OnClick_Confirm_Guest();
    void OnClick_Cancel_Guest();
    // The button passes the toggle itself, which ToggleAgree looks up in mToggles by reference.
    void OnClick_Conditions_Agree(Ref<Toggle> aToggle) { mConditions.ToggleAgree(aToggle); }
    void OnClick_Show_Conditions();
    void OnClick_Conditions_Cancel();
    // Only switches the toggles on or off together. Going on to the next step is left to
    // OnClick_Conditions_Start.
    void OnClick_Conditions_AllAgree_Start() { mConditions.ToggleAll(); }
    void OnClick_Conditions_Start();
    void OnClick_Detail1();
    void OnClick_Detail2();
    void OnClick_Block();

private:
    // Activates the screen and leaves aStep as the only open step. The config step is closed too,
    // unlike with ShowWithConfig.
    void ShowOnly(LoginStep& aStep);
    void ShowWithConfig(LoginStep& aStep);
    // aFromStep is the step whose button was pressed: the login choice for Google and Facebook,
    // the warning for a guest.
    void PushLogin(LoginTypes aType, LoginStep& aFromStep);
    /// Fills the two texts from the terms table.
    Routine _gen_tod();

    Conditions mConditions;
    DownLoadPoup mDownloadPopup;
    DownLoading mDownLoading;
    DownLoadComplete mDownLoadComplete;
    SelectLoginType mSelectLoginType;
    AlertGuestPopup mAlertGuest;
    BlockPopup mBlockPopup;
    Config mObjConfig;
    /// The terms of service and the privacy policy. Each holds one label.
    std::vector<Ref<ScrollView>> TOS;
    // Set by SetManager and not listed in FIELDS.
    Ref<LoginUIManager> mManager;

    FIELDS(mConditions, mDownloadPopup, mDownLoading, mDownLoadComplete, mSelectLoginType, mAlertGuest, mBlockPopup,
           mObjConfig, TOS);
    HANDLERS(OnClick_DownLoad, OnClick_DownLoadCancel, OnClick_DownLoadComplete, OnClick_Google, OnClick_Facebook,
             OnClick_Guest, OnClick_Confirm_Guest, OnClick_Cancel_Guest, OnClick_Conditions_Agree,
             OnClick_Show_Conditions, OnClick_Conditions_Cancel, OnClick_Conditions_AllAgree_Start,
             OnClick_Conditions_Start, OnClick_Detail1, OnClick_Detail2, OnClick_Block);
};
