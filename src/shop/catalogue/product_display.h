// How the catalogue's cells and the purchase popup show a product.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

class Button;
class Label;
class ProgressBar;
class Sprite;
class uIconLabel;
struct uMartTemplate;
struct uPackageProduct;

/// Rewrites a label only when the whole seconds change, so that a frame in between builds no text.
class CountdownText {
public:
    static constexpr std::string_view kTimeLeft = "etc_com_time_delete";

    void Show(Label& aLabel, double afSeconds, std::string_view astrKey = kTimeLeft);

private:
    std::optional<int64_t> mShownSeconds;
};

namespace ProductDisplay {

/// The name, with the count for more than one.
std::string BundleName(std::string_view astrNameKey, int aiCount);
void ShowPicture(const Ref<Sprite>& aSprite, std::string_view astrName);

/// Empty when the store does not know the product.
std::string StorePrice(const uMartTemplate& aRow);
/// The currency is one of `E_PRODUCT_CONTENT_TYPE_NAME`.
void ShowAmount(uIconLabel& aLabel, std::string_view astrCurrency, int aiAmount);
/// With no icon.
void ShowText(uIconLabel& aLabel, std::string_view astrText);
/// Gems, GP, or else the store's price.
void ShowCellPrice(uIconLabel& aLabel, const uMartTemplate& aRow);
/// Empty unless the pay type is GP or gems.
std::string_view CurrencyOf(int aiPayType);

/// Empty when the whole is 0.
void ShowFraction(ProgressBar& aBar, double afPart, double afWhole);
/// Gives false, and shows nothing new, once the sale has ended.
bool ShowSaleTime(const uPackageProduct& aPackage, ProgressBar& aBar, Label& aLabel, CountdownText& aCountdown);

/// A button that is off is grey, and lets touches through.
void EnableButton(Button& aButton, bool abEnable);

}  // namespace ProductDisplay
