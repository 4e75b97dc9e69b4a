#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace tandor {

/// What a receipt says about the occasion on which it was won.
struct RewardReceiptCustomData {
    std::string streakDay;
};
BOOST_DESCRIBE_STRUCT(RewardReceiptCustomData, (), (streakDay))

/// A loot pod that was won and has not been opened.
struct RewardReceipt {
    std::string playerId;
    std::string id;
    std::string tandorUserId;
    std::string rewardTrigger;
    std::string receiptState;
    std::string supplyPodDescription;
    std::int64_t createdAt = 0;
    std::string supplyPodId;
    std::string supplyPodName;
    std::string supplyPodRarity;
    RewardReceiptCustomData customData;
};
BOOST_DESCRIBE_STRUCT(RewardReceipt, (),
                      (playerId, id, tandorUserId, rewardTrigger, receiptState, supplyPodDescription, createdAt,
                       supplyPodId, supplyPodName, supplyPodRarity, customData))

/// One item out of a pod.
struct RewardPackage {
    std::string id;
    std::string playerId;
    std::string tandorUserId;
    std::string rewardTrigger;
    std::string rewardState;
    std::string walletAddress;
    std::string rewardType;
    std::string itemName;
    int amount = 0;
    std::string sourceMint;
    std::string sourceWallet;
    std::string rewardPackId;
    std::string itemConfigId;
    std::string imageUrl;
};
BOOST_DESCRIBE_STRUCT(RewardPackage, (),
                      (id, playerId, tandorUserId, rewardTrigger, rewardState, walletAddress, rewardType, itemName,
                       amount, sourceMint, sourceWallet, rewardPackId, itemConfigId, imageUrl))

/// An item that the player has been given.
struct Reward {
    std::string id;
    std::string playerId;
    std::string tandorUserId;
    std::string rewardTrigger;
    std::string rewardState;
    std::string supplyPodId;
    RewardPackage rewardPackage;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (),
                      (id, playerId, tandorUserId, rewardTrigger, rewardState, supplyPodId, rewardPackage, createdAt,
                       updatedAt))

/// An opened pod with its contents.
struct ClaimedReceipt {
    std::string id;
    std::string rewardState;
    std::string tandorUserId;
    std::string playerId;
    std::string supplyPodId;
    std::string receiptId;
    std::int64_t createdAt = 0;
    std::vector<RewardPackage> rewardPackage;

    /// Writes one log entry.
    void Print() const;
};
BOOST_DESCRIBE_STRUCT(ClaimedReceipt, (),
                      (id, rewardState, tandorUserId, playerId, supplyPodId, receiptId, createdAt, rewardPackage))

}  // namespace tandor
