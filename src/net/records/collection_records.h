// Cards, champions, skins and decks, with card upgrade and craft.
#pragma once

#include "net/records/web_record.h"

struct OwnedCard {
    int id = 0;
    int level = 0;
    int count = 0;

    FIELDS(id, level, count);
};

struct CardListAck {
    using card = OwnedCard;

    WebList<card> cardList = {};

    FIELDS(cardList);
};

struct CardListReq : WebRequest<CardListReq, CardListAck> {
    static constexpr std::string_view kName = "CardListReq";
};

struct ChampListAck {
    WebList<int> champList = {};

    FIELDS(champList);
};

struct ChampListReq : WebRequest<ChampListReq, ChampListAck> {
    static constexpr std::string_view kName = "ChampListReq";
};

struct SkinListAck {
    WebList<int> skinList = {};
    WebList<int> useSkinList = {};  ///< A skin in use counts as owned.

    FIELDS(skinList, useSkinList);
};

struct SkinListReq : WebRequest<SkinListReq, SkinListAck> {
    static constexpr std::string_view kName = "SkinListReq";
};

struct SkinChangeAck {
    int skinType = 0;
    int skinTid = 0;

    FIELDS(skinType, skinTid);
};

struct SkinChangeReq : WebRequest<SkinChangeReq, SkinChangeAck> {
    static constexpr std::string_view kName = "SkinChangeReq";

    int skinType = 0;  ///< An `E_SKIN_TYPE` other than a champion's skin.
    int skinTid = 0;

    FIELDS_AFTER(PlayerReq, skinType, skinTid);
};

struct SkinChampChangeAck {
    int champType = 0;
    int skinTid = 0;

    FIELDS(champType, skinTid);
};

struct SkinChampChangeReq : WebRequest<SkinChampChangeReq, SkinChampChangeAck> {
    static constexpr std::string_view kName = "SkinChampChangeReq";

    int champType = 0;
    int skinTid = 0;

    FIELDS_AFTER(PlayerReq, champType, skinTid);
};

struct Deck {
    int id = 0;
    WebText name = {};
    WebList<int> deckInfo = {};  ///< Card TIDs.

    FIELDS(id, name, deckInfo);
};

struct ChampDeckAck {
    WebList<Deck> deckList = {};

    FIELDS(deckList);
};

struct ChampDeckReq : WebRequest<ChampDeckReq, ChampDeckAck> {
    static constexpr std::string_view kName = "ChampDeckReq";

    int champType = 0;

    FIELDS_AFTER(PlayerReq, champType);
};

struct BuildDeckAck {
    std::optional<Deck> deck = {};

    FIELDS(deck);
};

struct BuildDeckReq : WebRequest<BuildDeckReq, BuildDeckAck> {
    static constexpr std::string_view kName = "BuildDeckReq";

    int champType = 0;
    int deckIndex = 0;
    WebText deckName = {};
    WebList<int> addCardList = {};
    WebList<int> removeCardList = {};

    FIELDS_AFTER(PlayerReq, champType, deckIndex, deckName, addCardList, removeCardList);
};

struct UpgradeCardAck {
    int card_id = 0;
    int enchanted_level = 0;
    int card_count = 0;
    int curr_gem = 0;
    int curr_gp = 0;

    FIELDS(card_id, enchanted_level, card_count, curr_gem, curr_gp);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gem", "curr_gp"};
};

struct UpgradeCardReq : WebRequest<UpgradeCardReq, UpgradeCardAck> {
    static constexpr std::string_view kName = "UpgradeCardReq";

    int card_id = 0;

    FIELDS_AFTER(PlayerReq, card_id);
};

struct CardCraftAck {
    using card = OwnedCard;

    int curr_gp = 0;
    int curr_gem = 0;
    WebList<card> cardResult = {};      ///< The cards whose counts changed.
    WebList<int> daily_craft_cnt = {};  ///< One entry for each grade.

    FIELDS(curr_gp, curr_gem, cardResult, daily_craft_cnt);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gp", "curr_gem"};
};

struct CardCraftReq : WebRequest<CardCraftReq, CardCraftAck> {
    static constexpr std::string_view kName = "CardCraftReq";

    int targetCardId = 0;
    int srcCardId = 0;

    FIELDS_AFTER(PlayerReq, targetCardId, srcCardId);
};

struct CardActiveAck {
    int cardId = 0;
    int cardCnt = 0;
    int currGp = 0;

    FIELDS(cardId, cardCnt, currGp);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"currGp"};
};

struct CardActiveReq : WebRequest<CardActiveReq, CardActiveAck> {
    static constexpr std::string_view kName = "CardActiveReq";

    int cardId = 0;

    FIELDS_AFTER(PlayerReq, cardId);
};

struct EventCardCraftAck {
    using card = OwnedCard;

    int curr_gp = 0;
    int curr_gem = 0;
    WebList<card> cardResult = {};

    FIELDS(curr_gp, curr_gem, cardResult);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gp", "curr_gem"};
};

struct EventCardCraftReq : WebRequest<EventCardCraftReq, EventCardCraftAck> {
    static constexpr std::string_view kName = "EventCardCraftReq";
};
