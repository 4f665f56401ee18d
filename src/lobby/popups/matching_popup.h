// Carries a match request from the web server's answer to the battle scene, and runs the friend match's pages.
// It answers OK when the match can be loaded.
#pragma once

#include "account/in_game_scene_value.h"
#include "frame/popup/base_popup.h"
#include "net/socket/message_dispatcher.h"
#include "proto/server_messages.h"

class Label;
class ProgressBar;
class Sprite;
struct JoinRoomAck;
struct MyStatusAck;

// A popup that also receives socket packets: Begin registers it with the dispatcher and Clear
// takes it out.
class uMatchingPopup : public uBasePopup, public IMessageContainer {
public:
    // Sizes the digit sprites and the keypad's array, and is the exact length a host's key must
    // have. The initial value of mcRoomNumberArray spells out five places, so it must change along
    // with this.
    static constexpr int siRoomNumberMax = 5;
    // ePT_FRIEND_GUEST_FAIL has no object of its own: SetPageType would hide all four pages for
    // it.
    NESTED_ENUM(E_PAGE_TYPE, ePT_MATCHING, ePT_FRIEND_SELECT, ePT_FRIEND_HOST, ePT_FRIEND_GUEST, ePT_FRIEND_GUEST_FAIL);
    NESTED_ENUM(E_FRIEND_TYPE, eFT_NONE, eFT_HOST, eFT_GUEST);

    /// The waiting page, while the web server is being asked.
    void Init_FakeOpen(E_MATCHING_TYPE aeMatchingType = E_MATCHING_TYPE::eMT_MATCHING_RANK);
    /// Only while no room has been joined.
    void Close_FakeOpen();
    // Ranked and training matches connect at once; a friend match first shows the choice of host
    // or guest.
    void Init_JoinRoom(E_MATCHING_TYPE aeMatchingType, int aiChampTID, int aiDeckIndex, const JoinRoomAck& aAck,
                       ResultCallback aCallback);
    // Goes back to a running match, using the address and key in the status answer.
    void Init_ReConnect(const MyStatusAck& aAck, ResultCallback aCallback);

    using uBasePopup::Close;
    // A Close declared here would hide those of the base class, so the using line above keeps them
    // callable.
    void Close(E_POPUP_RESULT aResult);
    void Clear() override;
    /// Ignored during a connect.
    void OnClick_Cancel() override;
    void OnUpdate() override;
    bool OneTimePopup() const override { return true; }
    std::vector<MessageDelegate> MessageHandlers() override;

private:
    using Text = std::optional<std::string>;

    // The common start of both Init methods. It resets the friend role, while the matching and
    // load types are left to the caller.
    void Begin(const Text& astrIp, const Text& astrPort, const Text& astrMatchKey, ResultCallback aCallback);
    void SetPageType(E_PAGE_TYPE aePageType, const std::string& astrText = {});
    /// True when the link is up. Otherwise the popup has closed.
    RoutineOf<bool> CoOpenLink(std::string astrIp, int aiPort);
    // Only a guest passes a room key; for the others it stays empty and is not sent.
    Routine CoConnect(Text astrRoomKey = {});
    Routine CoTransConnect(std::string astrIp, int aiPort, Text astrMatchKey);
    // Needs an open link, and the matching, load and friend types already set.
    void SendRequest(const Text& astrRoomKey) const;
    void ConnectFail();
    void Callback_Disconnect();
    // Leaves the popup open with the reason as its caption, unlike ConnectFail, which closes it.
    void Refused(const std::string& astrReason);
    void Succeed();

    void Process_SNP_MATCHING_RANK(const pack_SNP_MATCHING_RANK& aPacket);
    void Process_SNP_MATCHING_TRAINING(const pack_SNP_MATCHING_TRAINING& aPacket);
    void Process_SNP_MATCHING_TRANS_CONN(const pack_SNP_MATCHING_TRANS_CONN& aPacket);
    void Process_SNP_MATCHING_FRIEND_HOST(const pack_SNP_MATCHING_FRIEND_HOST& aPacket);
    void Process_SNP_MATCHING_FRIEND_GUEST(const pack_SNP_MATCHING_FRIEND_GUEST& aPacket);
    void Process_SNP_LOAD_BATTLE(const pack_SNP_LOAD_BATTLE& aPacket);
    void Process_SNP_RECONN_INFO(const pack_SNP_RECONN_INFO& aPacket);

    Routine CoFriendHostTime(float afWaitTime);
    void DisconnectHost();
    void OnClick_SelectHost();
    void OnClick_SelectGuest() { SetPageType(E_PAGE_TYPE::ePT_FRIEND_GUEST); }
    void OnClick_Number_0() { OnClick_Number(0); }
    void OnClick_Number_1() { OnClick_Number(1); }
    void OnClick_Number_2() { OnClick_Number(2); }
    void OnClick_Number_3() { OnClick_Number(3); }
    void OnClick_Number_4() { OnClick_Number(4); }
    void OnClick_Number_5() { OnClick_Number(5); }
    void OnClick_Number_6() { OnClick_Number(6); }
    void OnClick_Number_7() { OnClick_Number(7); }
    void OnClick_Number_8() { OnClick_Number(8); }
    void OnClick_Number_9() { OnClick_Number(9); }
    // Expects 0 to 9, since the digit is added to '0' to make the character.
    void OnClick_Number(int aiDigit);
    void OnClick_Number_Clear();
    void OnClick_Number_Back();
    void OnClick_EnterRoom();
    void RefreshKeypad();
    HANDLERS(OnClick_SelectHost, OnClick_SelectGuest, OnClick_Number_0, OnClick_Number_1, OnClick_Number_2,
             OnClick_Number_3, OnClick_Number_4, OnClick_Number_5, OnClick_Number_6, OnClick_Number_7, OnClick_Number_8,
             OnClick_Number_9, OnClick_Number_Clear, OnClick_Number_Back, OnClick_EnterRoom);

    Ref<SceneObject> _ObjMatching, _ObjFriendSelect, _ObjFriendHost, _ObjFriendGuest, _ObjFriendGuestEnter,
        _ObjFriendGusetDisable;
    Ref<Label> _LabelCaption, _LabelFriendHostTime;
    Ref<ProgressBar> _ProgressBarHostFriendTime;
    // One sprite for each place, the first digit at index 0.
    std::array<Ref<Sprite>, siRoomNumberMax> _SpriteFirendHostNumberArray, _SpriteFirendGuestNumberArray;
    FIELDS(_ObjMatching, _ObjFriendSelect, _ObjFriendHost, _ObjFriendGuest, _ObjFriendGuestEnter,
           _ObjFriendGusetDisable, _LabelCaption, _LabelFriendHostTime, _ProgressBarHostFriendTime,
           _SpriteFirendHostNumberArray, _SpriteFirendGuestNumberArray);

    // eMT_NONE stands for the waiting page before an answer, and for a rejoin.
    E_MATCHING_TYPE meMatchingType = E_MATCHING_TYPE::eMT_NONE;
    E_BATTLE_LOAD meBattleLoadType = E_BATTLE_LOAD::eBL_NORMAL;
    // Chosen on the friend pages and read by SendRequest to tell the host's packet from the
    // guest's.
    E_FRIEND_TYPE meFriendType = E_FRIEND_TYPE::eFT_NONE;
    int miChampTID = -1, miDeckIndex = -1;
    // Kept so that a new answer for the host can stop the countdown already running.
    RoutineHandle mCoFriendHostTime;
    std::string mstrServerIp;
    int miServerPort = -1;
    // Stays empty if the answer held no key, and is passed on like that.
    Text mstrMatchKey;
    // The first is true only while an attempt is pending. The second is true from a successful
    // connect until the popup closes, is refused or connects anew, and OnUpdate watches the link
    // only during that time.
    bool mbIsConnecting = false, mbIsLinked = false;
    static constexpr char kEmptyPlace = '_';
    /// The guest's room number, with the places not yet entered marked.
    std::array<char, siRoomNumberMax> mcRoomNumberArray = {kEmptyPlace, kEmptyPlace, kEmptyPlace, kEmptyPlace,
                                                           kEmptyPlace};
    // Both the count of digits entered and the index of the next free place, from 0 to
    // siRoomNumberMax.
    int miRoomNumberLength = 0;
};
