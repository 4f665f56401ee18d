/*
 * Turns each champion ID into a product entry with a count of one, in the order given.
 */
#include "account/records/lobby_results.h"

#include "frame/constants_shop.h"

NewChamp_Lobby::NewChamp_Lobby(const std::vector<int>& aChampTIDs) {
    for (const int tid : aChampTIDs) {
        champList.push_back(
            {.added_type = E_POCKET_CONTENT_TYPE::e_CHAMP, .added_tid = tid, .added_count = 1, .total_count = 1});
    }
}
