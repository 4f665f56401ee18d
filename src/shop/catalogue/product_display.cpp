/*
 * Turns product data into prices, pictures and sale times on widgets that the callers own. Prices
 * come together in ShowAmount, for a currency with its icon, or ShowText, for plain text. The sole
 * state is the second kept in each CountdownText, which its caller has to keep from one frame to
 * the next.
 */
#include "shop/catalogue/product_display.h"

#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "platform/app/device.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "shop/product_manager.h"

void CountdownText::Show(Label& aLabel, double afSeconds, std::string_view astrKey) {
    const auto seconds = static_cast<int64_t>(afSeconds);
    // Stores the new second and compares the old one in a single step. At first there is no old
    // one, which equals no number, so the first call writes. 59.9 and 59.2 both count as 59. A
    // change of key alone writes nothing.
    if (std::exchange(mShownSeconds, seconds) != seconds)
        aLabel.SetText(LocalText(astrKey, uUIUtil::GetTimeText(afSeconds)));
}

namespace ProductDisplay {

std::string BundleName(std::string_view astrNameKey, int aiCount) {
    return aiCount > 1 ? Format("{0} x {1}", LocalText(astrNameKey), aiCount) : LocalText(astrNameKey);
}

void ShowPicture(const Ref<Sprite>& aSprite, std::string_view astrName) {
    uUIUtil::SetProductImage(aSprite, uUIUtil::kProductAtlas, astrName);
}

std::string StorePrice(const uMartTemplate& aRow) {
    return sMGRProduct::Instance()->GetLocalPriceText(aRow.ms_iap_id).value_or("");
}

void ShowAmount(uIconLabel& aLabel, std::string_view astrCurrency, int aiAmount) {
    aLabel.ShowIcon(true);
    aLabel.SetLabel(astrCurrency, ToText(aiAmount));
    aLabel.Reposition();
}

void ShowText(uIconLabel& aLabel, std::string_view astrText) {
    aLabel.ShowIcon(false);
    aLabel.SetLabel("", astrText);
    aLabel.Reposition();
}

void ShowCellPrice(uIconLabel& aLabel, const uMartTemplate& aRow) {
    const std::string_view currency = CurrencyOf(aRow.mi_pay_type);
    if (currency.empty()) return ShowText(aLabel, StorePrice(aRow));
    ShowAmount(aLabel, currency, aRow.mi_pay_type == E_MART_PAY_TYPE::e_GP ? aRow.mi_cost_gp : aRow.mi_cost_gem);
}

std::string_view CurrencyOf(int aiPayType) {
    if (aiPayType == E_MART_PAY_TYPE::e_GP) return E_PRODUCT_CONTENT_TYPE_NAME::e_GP;
    if (aiPayType == E_MART_PAY_TYPE::e_GEM) return E_PRODUCT_CONTENT_TYPE_NAME::e_GEM;
    return {};
}

void ShowFraction(ProgressBar& aBar, double afPart, double afWhole) {
    // The test keeps a whole of 0 from being divided by.
    aBar.SetValue(afWhole > 0 ? static_cast<float>(afPart / afWhole) : 0);
}

bool ShowSaleTime(const uPackageProduct& aPackage, ProgressBar& aBar, Label& aLabel, CountdownText& aCountdown) {
    const double remaining = aPackage.PurchaseTime - Clock::LocalNow();
    // Exactly 0 still counts as on sale.
    if (remaining < 0) return false;
    if (const uMartTemplate* row = aPackage.MartTemplate) {
        // The duration is in hours and the remaining time in seconds: 12 hours left of 48 are
        // 43200 / 172800, a quarter of the bar.
        ShowFraction(aBar, remaining, static_cast<double>(row->mi_sell_duration) * DateTime::kSecondsPerHour);
        aCountdown.Show(aLabel, remaining);
    }
    return true;
}

void EnableButton(Button& aButton, bool abEnable) {
    aButton.SetEnabled(abEnable);
    // The collider is fetched without a null test, so the button's object must have one.
    aButton.GetComponent<Collider>()->SetEnabled(abEnable);
}

}  // namespace ProductDisplay
