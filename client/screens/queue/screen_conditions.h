#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/time.h"

namespace tandor {

/// Decides when a queued screen may show, or when it expires.
class IScreenCondition {
public:
    virtual ~IScreenCondition() = default;
    virtual bool IsSatisfied() const = 0;
};

using ScreenCondition = std::shared_ptr<const IScreenCondition>;

/// Holds while all of its conditions do.
class CompositeScreenCondition final : public IScreenCondition {
public:
    explicit CompositeScreenCondition(std::vector<ScreenCondition> conditions) : _conditions(std::move(conditions)) {}
    bool IsSatisfied() const override { return std::ranges::all_of(_conditions, &IScreenCondition::IsSatisfied); }

private:
    std::vector<ScreenCondition> _conditions;
};

/// Holds while a function says so.
class DelegateScreenCondition final : public IScreenCondition {
public:
    explicit DelegateScreenCondition(std::function<bool()> test) : _test(std::move(test)) {}
    bool IsSatisfied() const override { return _test(); }

private:
    std::function<bool()> _test;
};

/// Holds once a moment has passed.
class ExpireScreenCondition final : public IScreenCondition {
public:
    explicit ExpireScreenCondition(DateTime expireTime) : _expireTime(expireTime) {}
    bool IsSatisfied() const override { return Time::Utc() > _expireTime; }

private:
    DateTime _expireTime;
};

/// Holds while another condition does not.
class InvertedScreenCondition final : public IScreenCondition {
public:
    explicit InvertedScreenCondition(ScreenCondition inner) : _inner(std::move(inner)) {}
    bool IsSatisfied() const override { return !_inner->IsSatisfied(); }

private:
    ScreenCondition _inner;
};

namespace ScreenConditionsFactory {
inline ScreenCondition IsExpired(DateTime expireTime) {
    return std::make_shared<ExpireScreenCondition>(expireTime);
}
}  // namespace ScreenConditionsFactory

namespace ScreenConditionUtils {
inline ScreenCondition Invert(ScreenCondition condition) {
    return std::make_shared<InvertedScreenCondition>(std::move(condition));
}
}  // namespace ScreenConditionUtils

}  // namespace tandor
