/*
 * Fills one ranking row: texts, colours and medal at once, the mask later, since it takes a
 * request for its address and then a download. The row may pass to another player meanwhile, so
 * both answers are checked against `_playerId` and dropped when it has changed.
 */
#include "client/competition_view/leaderboards/leaderboard_item.h"

#include "client/app/service_locator.h"
#include "client/backend/competition_backend.h"
#include "client/kit/theme.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void LeaderboardItem::Configure(bool isCurrentPlayer, const LeaderboardRestAPI::PlayerRankingData& data) {
    _isCurrentPlayer = isCurrentPlayer;
    // This must come before LoadAndSetMask, whose answer is compared with it.
    _playerId = data.playerId;
    background->SetStyle(isCurrentPlayer ? theme::Accented(theme::Cyan) : theme::Sunken);
    positionBackground->color = isCurrentPlayer ? theme::Night : theme::Panel;
    currentPlayerIcon->SetActive(isCurrentPlayer);

    SetPositionValue(data.ranking);
    SetRankingChange(data.diff);
    LoadAndSetMask(data.playerId);
    nickName->SetLiteralText(data.nickName);
    wins->SetText(ToText(data.wins));
}

bool LeaderboardItem::IsVisible(ui::Box& area) const {
    const Rect row = background->GetBox().Bounds();
    // One corner is enough, so a row cut by the edge of the list counts as visible.
    return area.Bounds().Contains(row.min) || area.Bounds().Contains(row.max);
}

void LeaderboardItem::SetPositionValue(int ranking) {
    constexpr Color MEDALS[] = {theme::Amber, Color::Hex(0xD5D9F0), Color::Hex(0xE08A4C)};
    // Rank 1 takes MEDALS[0] and rank 3 takes MEDALS[2]; 0 and 4 get no medal. The test also keeps
    // the index in range.
    const bool hasMedal = ranking >= 1 && ranking <= std::ssize(MEDALS);
    position->SetText(ToText(ranking));
    positionImage->SetActive(hasMedal);
    if (hasMedal) positionImage->color = MEDALS[ranking - 1];
}

void LeaderboardItem::SetRankingChange(int diff) {
    rankChangeIcon->SetIcon(diff > 0 ? "menu-up" : diff < 0 ? "menu-down" : "minus");
    rankChangeIcon->color = rankChangeCount->color = diff > 0 ? theme::Green : diff < 0 ? theme::Red : theme::Muted;
    // A change of 3 reads "+3", while -2 brings its own sign. For 0 the count is hidden and the
    // muted minus icon stands alone.
    rankChangeCount->SetText(Format(diff > 0 ? "+{0}" : "{0}", diff));
    rankChangeCount->SetActive(diff != 0);
}

void LeaderboardItem::LoadAndSetMask(const std::string& playerId) {
    // The previous player's mask is hidden first, or it would stand beside the new name while
    // loading.
    mask->SetActive(false);
    noMask->SetActive(false);
    maskLoadingIcon->SetActive(true);
    const auto show = [this, playerId](bool success, const std::string&, const LeaderboardRestAPI::MaskInfo& info) {
        // A failed request becomes an empty address, which ShowMask treats as having no mask.
        if (playerId == _playerId) ShowMask(playerId, success ? info.maskUrl : "");
    };
    ServiceLocator::Get<CompetitionBackend>()->GetMaskInfo(playerId, {*this, show});
}

Task<> LeaderboardItem::ShowMask(std::string playerId, std::string maskUrl) {
    const Ref<LeaderboardItem> self = this;
    const bool isLoaded = !maskUrl.empty() && co_await mask->Load(maskUrl);
    if (!self || playerId != _playerId) co_return;

    if (!isLoaded && !maskUrl.empty()) Log::Warning("texture loading not successful");
    mask->SetActive(isLoaded);
    noMask->SetActive(!isLoaded);
    maskLoadingIcon->SetActive(false);
}

}  // namespace tandor
