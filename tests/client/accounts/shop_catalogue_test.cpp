/*
 * Checks which shop products are offered, in what order, and how words from the shop's data become
 * payment methods and rarities. The fixture loads one catalogue in which each product left out
 * fails for one reason: it is disabled, has no payment method, or has a method other than the
 * exact word "apple". Lookups among offered products and among all products are then compared on
 * that same data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/accounts/store/shop_service.h"
#include "client/accounts/store/vexel_pod_type_tools.h"

namespace tandor {
namespace {

using testing::ElementsAre;
using testing::Field;

// The sku is copied into its field, not moved, because the pod id is built from it afterwards.
ShopItemData Item(std::string sku, int order, bool enabled = true, std::vector<std::string> methods = {"apple"}) {
    return {.Enabled = enabled,
            .PaymentMethods = std::move(methods),
            .Order = order,
            .Sku = sku,
            .SupplyPodId = "pod_" + sku};
}

class ShopCatalogue : public testing::Test {
protected:
    void SetUp() override {
        (void)shop.Initialize(
            {.ShopItems = {Item("a", 2), Item("off", 0, false), Item("card", 1, true, {"card"}),
                           Item("none", 1, true, {}), Item("b", 1), Item("c", 1, true, {"Apple"}), Item("d", 1)}});
    }

    ShopService shop{nullptr};
};

TEST_F(ShopCatalogue, OffersOnlyEnabledProductsPaidWithTheOneWordInTheShopsOrder) {
    // These come in catalogue order, so "a" with order 2 is still first.
    EXPECT_THAT(shop.GetAvailableProducts(), ElementsAre(Field(&ShopItemData::Sku, "a"), Field(&ShopItemData::Sku, "b"),
                                                         Field(&ShopItemData::Sku, "d")));
    // "b" and "d" share order 1 and keep their catalogue order, ahead of "a" with order 2.
    EXPECT_THAT(
        ShopService::SortedByOrder(shop.GetAvailableProducts()),
        ElementsAre(Field(&ShopItemData::Sku, "b"), Field(&ShopItemData::Sku, "d"), Field(&ShopItemData::Sku, "a")));
    EXPECT_TRUE(shop.GetProduct("a"));
    EXPECT_FALSE(shop.GetProduct("off"));
    // The lookup minds case: "a" is offered, "A" is not found.
    EXPECT_FALSE(shop.GetProduct("A"));
}

TEST(ShopService, BothPhonesStoresPayWithTheSameWord) {
    for (const char* method : {ShopService::IOS_PAYMENT_METHOD_NAME, ShopService::ANDROID_PAYMENT_METHOD_NAME}) {
        EXPECT_STREQ(method, "apple");
        EXPECT_TRUE(ShopService::HasSuitablePaymentMethod({"card", method}));
    }
    EXPECT_FALSE(ShopService::HasSuitablePaymentMethod({"google", "Apple", ""}));
}

TEST_F(ShopCatalogue, AProductThatIsNotOfferedIsStillKnownAndItsPodsArePlus) {
    EXPECT_TRUE(shop.FindAnyProduct("off"));
    EXPECT_FALSE(shop.FindAnyProduct("gone"));
    EXPECT_TRUE(shop.IsPlusVexelPod("pod_off"));
    EXPECT_TRUE(shop.IsPlusVexelPod("pod_card"));
    // No product in the catalogue has this pod id, and that is what makes a pod not plus.
    EXPECT_FALSE(shop.IsPlusVexelPod("pod_common"));
}

TEST(VexelPodTypeTools, WordsAreExactAndLowerCase) {
    const struct {
        const char* word;
        VexelPodRarity rarity;
    } cases[] = {{"common", VexelPodRarity::Common},       {"rare", VexelPodRarity::Rare},
                 {"legendary", VexelPodRarity::Legendary}, {"epic", VexelPodRarity::Epic},
                 {"Rare", VexelPodRarity::Common},         {"", VexelPodRarity::Common},
                 {"mythic", VexelPodRarity::Common}};
    // An unknown, empty or capitalized word gives Common, so a caller cannot tell it from a real
    // "common".
    for (const auto& [word, rarity] : cases) {
        EXPECT_EQ(VexelPodTypeTools::FromRarityString(word), rarity) << word;
    }
    EXPECT_EQ(VexelPodTypeTools::VexelPodTypeToString(VexelPodRarity::Legendary), "legendary");
    EXPECT_EQ(VexelPodTypeTools::VexelPodTypeToString(static_cast<VexelPodRarity>(7)), "ERROR");
}

}  // namespace
}  // namespace tandor
