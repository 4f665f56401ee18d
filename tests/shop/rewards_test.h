// The fixture for tests of reward screens: a player with a collection, the pictures, and an empty interface.
#pragma once

#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "net/records/product_content.h"
#include "tests/account/player_test.h"

class RewardsTest : public PlayerTest {
protected:
    using Kind = E_POCKET_CONTENT_TYPE;
    static constexpr int kLegend = 20010360;

    explicit RewardsTest(AppOptions options = {}) : PlayerTest(std::move(options)) {
        OpenBundle("ui/cardillust");
        OpenBundle("ui/productimage");
        Run(Player().CoRefreshCardList());
        mUi = Build(R"(<ui name="Screen" background="night"><Panel/></ui>)");
    }

    template <class T>
    Ref<T> Place(std::string_view path, Vector2 at = {}) {
        const Ref<SceneObject> object = Instantiate(path, mUi);
        object->SetLocalPosition({at, 0});
        return object->GetComponent<T>();
    }

    static ProductContent Gp(int amount) { return {Kind::e_GP, 0, amount, 0}; }
    /// Also gives the player the card, as a reply would have.
    static ProductContent Card(int tid, int added = 1, int total = 1) {
        if (const auto card = sMGRUIController::Instance()->FindItem<uCardInfo>(tid)) card->SetIsExist(true);
        return {Kind::e_CARD, tid, added, total};
    }

    Ref<SceneObject> mUi;
};
