/*
 * Plays cards through the race's hand of cards and checks that the widgets agree with the deck in
 * the simulation. Shown reads the widgets and Held reads the simulation, both as unique ids by
 * place with 0 for an empty place, so the two lists can be compared directly, even in every frame.
 * Tests fill up the racer's pulses, play by key or pointer and wait for a spare widget to take
 * over the place. Others cover blocked racers, stolen cards, tooltips, the faction power, the
 * finish and the desktop row.
 */
#include "client/content/sprites/sprite_database_manager.h"
#include "client/race/game_play_service.h"
#include "client/race/race_dispatcher.h"
#include "client/race_view/hand/cards_ui_canvas_manager_desktop.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "client/race_view/hand/tooltip/card_tooltip_ui.h"
#include "client/race_view/hand/tooltip/ui_tooltip_effect.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/rules/cards/deck_rules.h"
#include "tests/support/race_journey.h"
#include "tests/support/sound_log.h"

namespace tandor::test {
namespace {

class Hand : public RaceJourney {
protected:
    CardsUICanvasManagerMobile& TheHand() { return *driver.Find("Hand")->GetInChildren<CardsUICanvasManagerMobile>(); }

    /// Unique ids by place, with 0 for a place that holds no live card.
    std::vector<int> Shown() { return Shown(TheHand()); }
    // Takes the base class, so the desktop row can be read in the same way as the mobile hand.
    static std::vector<int> Shown(const CardsUICanvasManagerBase& hand) {
        std::vector<int> ids;
        // A played widget may still be dissolving in its place, so it counts as empty, just like a
        // place without a widget.
        for (const Ref<GameplayCardUI>& card : hand.ActiveCards())
            ids.push_back(card && !card->CardUsed() ? card->AssignedCard()->UniqueId : 0);
        return ids;
    }

    static std::vector<int> Held() {
        std::vector<int> ids;
        // Ids below zero become 0, which matches what Shown gives for a place without a live card.
        for (const sim::CardInfo& card : Frame().Resolve(sim::GetDeck(Frame(), PLAYER).cardsInHand))
            ids.push_back(std::max(card.UniqueId, 0));
        return ids;
    }

    void WaitUntilPlayable(GameplayCardUI& card) {
        // Writes straight into the simulation's racer; the widget hears of it only as the race
        // runs on, hence the wait. The pulses are set once, so something else that blocks the card
        // would let the wait run out.
        Racer(PLAYER).Pulses.CurrentValue = 9;
        driver.WaitUntil([&] { return card.CanPlay(); }, "a playable card");
    }

    // Eight cards for a hand of five, so the deck still has cards to deal when places fall empty.
    const std::vector<std::string> cheapCards = {"shield",        "star-shot",     "antivirus", "safe-mode",
                                                 "poop-obstacle", "thermo-shield", "firewall",  "reflect"};
};

TEST_F(Hand, TwoQuickPlaysByKeyAndPointerRefillTheirOwnPlaces) {
    const SoundLog sounds;
    // Counts by the sound's name, so it can be asked again after each group of plays.
    const auto draws = [&] { return std::ranges::count(sounds.names, "SFX_On_Rollover"); };
    StartRace({.playerDeck = cheapCards});
    const std::vector<int> before = Held();
    ASSERT_EQ(Shown(), before);
    EXPECT_EQ(draws(), 0) << "The opening hand is dealt in silence.";
    for (const Ref<GameplayCardUI>& card : TheHand().ActiveCards()) {
        EXPECT_EQ(card->look.title->Text(), card->AssignedCard()->Card.DisplayName);
        EXPECT_EQ(card->look.pulseCost->Text(), std::to_string(int{card->AssignedCard()->Card.PulseCost}))
            << card->AssignedCard()->Card.DisplayName;
    }
    // One spare for each place: with five cards in hand, five more widgets wait in the pool.
    ASSERT_EQ(TheHand().pooledCardsParent->ChildCount(), std::ssize(before));
    for (const Ref<Object>& spare : TheHand().pooledCardsParent->Children())
        EXPECT_FALSE(spare->IsActiveSelf()) << "A spare waits out of sight.";
    WaitUntilPlayable(*TheHand().ActiveCards()[1]);
    // Both cards must be playable before the first play, so that the two plays can follow each
    // other without a wait.
    WaitUntilPlayable(*TheHand().ActiveCards()[3]);

    const int lane = LaneOf(PLAYER);
    // Copied before the plays, because the hand's own list changes as spares move in.
    const std::vector<Ref<GameplayCardUI>> widgets = TheHand().ActiveCards();
    // Key 4 stands for place 3, since places count from 0, while the tap goes to place 1.
    driver.PressKey(Key::Digit4);
    driver.Tap(*TheHand().ActiveCards()[1]);
    for (int frame = 0; frame < 600; ++frame) {
        driver.Step();
        // Compared in every frame, so even a short moment in which a widget shows the wrong card
        // or one that is already gone stops the test.
        ASSERT_EQ(Shown(), Held()) << "in frame " << frame;
    }
    for (int place = 0; place < 5; ++place) {
        // Only the two places played may change. The count below then shows that their old widgets
        // left the hand and the other three stayed.
        EXPECT_EQ(Shown()[place] != before[place], place == 1 || place == 3) << place;
        EXPECT_EQ(std::ranges::count(TheHand().ActiveCards(), widgets[place]), place == 1 || place == 3 ? 0 : 1)
            << "A spare takes the place of a card played, which dissolves where it was; " << place;
        EXPECT_NE(Shown()[place], 0);
    }
    EXPECT_EQ(LaneOf(PLAYER), lane) << "A tap on a card must not steer.";
    EXPECT_EQ(draws(), 0) << "A spare's first card is dealt in silence too.";

    // A played widget goes back to the spares, so plays past one for each place still find one.
    for (int play = 0; play < std::ssize(before); ++play) {
        const Ref<GameplayCardUI> first = TheHand().ActiveCards()[0];
        WaitUntilPlayable(*first);
        driver.PressKey(Key::Digit1);
        // The place may be empty for a while after the play, so the reference is tested before it
        // is compared with the old widget.
        driver.WaitUntil([&] { return TheHand().ActiveCards()[0] && TheHand().ActiveCards()[0] != first; },
                         "a spare in the first place");
        driver.Step(60);
        EXPECT_EQ(Shown(), Held()) << "after play " << play;
    }
    // Seven plays, of which the last two brought back widgets that had held a card.
    EXPECT_EQ(draws(), 2);
}

TEST_F(Hand, APlayedCardAsksForTheTargetThePlayerPicked) {
    StartRace({.playerDeck = cheapCards});
    std::vector<sim::PlayerSlot> asked;
    RaceDispatcher().On<sim::EventCardPlayed>().Subscribe(listener, [&](const sim::EventCardPlayed& event) {
        // The command is read from the event's own frame. It is null when the player gave no such
        // command in that frame, so a play by the opponent adds nothing to the list.
        if (const auto* play = event.Frame().GetPlayerCommand<sim::PlayCardCommand>(PLAYER))
            asked.push_back(play->TargetPlayerRef);
    });
    const auto service = ServiceLocator::Get<GamePlayService>();
    // The default slot stands for no picked target, which checks that the earlier choice does not
    // stick to the next card.
    for (const sim::PlayerSlot target : {OPPONENT, sim::PlayerSlot()}) {
        service->SetSelectedTargetPlayer(target);
        const Ref<GameplayCardUI> first = TheHand().ActiveCards()[0];
        WaitUntilPlayable(*first);
        driver.Tap(*first);
        driver.WaitUntil([&] { return TheHand().ActiveCards()[0] && TheHand().ActiveCards()[0] != first; },
                         "a spare in the first place");
    }
    // Compares order and number, so a play that is announced twice would fail as well.
    EXPECT_EQ(asked, (std::vector<sim::PlayerSlot>{OPPONENT, sim::PlayerSlot()}));
}

TEST_F(Hand, ACardThatMovesInCannotBePlayedUntilItHasAppeared) {
    StartRace({.playerDeck = cheapCards});
    const Ref<GameplayCardUI> widget = TheHand().ActiveCards()[0];
    GameplayCardUI& card = *widget;
    WaitUntilPlayable(card);
    const Vec2 rest = card.GetBox().position;
    // Starts 300 below the resting place and moves up to it, as a newly dealt card would.
    card.SetAnchoredPosition(rest - Vec2{0, 300});
    card.AssignTargetPosition({rest.x, rest.y, 0});
    card.MoveBottomUp();
    EXPECT_TRUE(card.Spawning());
    EXPECT_FALSE(card.CanPlay());

    const std::vector<int> before = Held();
    // The card has its pulses and was playable a moment ago, so only its appearing can refuse this
    // key.
    driver.PressKey(Key::Digit1);
    driver.Wait(0.25);
    EXPECT_EQ(Held(), before) << "refused while it appears";
    EXPECT_TRUE(card.Spawning());
    // The text fades in while the face stops dissolving, and the two must add up to one: at an
    // alpha of 0.4 the dissolve is 0.6.
    const float midway = card.look.title->alpha;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    EXPECT_NEAR(card.face->material.dissolve, 1 - midway, 0.01f);
    EXPECT_GT(card.GetBox().position.y, rest.y - 300);
    EXPECT_LT(card.GetBox().position.y, rest.y);

    // By now 0.65 seconds have passed since the move began, so the card must have come to rest
    // fully visible.
    driver.Wait(0.4);
    EXPECT_FALSE(card.Spawning());
    EXPECT_NEAR(card.GetBox().position.x, rest.x, 0.01f);
    EXPECT_NEAR(card.GetBox().position.y, rest.y, 0.01f);
    EXPECT_EQ(card.face->material.dissolve, 0);
    EXPECT_EQ(card.look.title->alpha, 1);
    EXPECT_EQ(card.look.pulseCost->alpha, 1);
    ASSERT_TRUE(card.CanPlay());
    // The same key that was refused before must now work, which shows that the refusal came from
    // the move alone.
    driver.PressKey(Key::Digit1);
    driver.WaitUntil([&] { return TheHand().ActiveCards()[0] != widget; }, "the card to be played");
}

TEST_F(Hand, ARacerThatCannotPlayGreysTheWholeHandAndOnlyWholePulsesCount) {
    StartRace({.playerDeck = cheapCards});
    FastForward(0.5);
    std::vector<Ref<GameplayCardUI>> cards = TheHand().ActiveCards();
    // The faction power obeys the same blocks, so it is checked along with the places of the hand.
    cards.push_back(TheHand().factionPowerCard);
    // Told at once, before the race's own news of the racer comes in.
    const auto tell = [&](const std::function<void(sim::Bot&)>& change) {
        sim::EventBotPulsesChanged event;
        // Changes a copy of the racer that only the event carries. The simulation's racer stays as
        // it is, so the hand reacts to this news and not to a real stun or death.
        event.bot = Racer(PLAYER);
        event.bot.Pulses.CurrentValue = 9;
        change(event.bot);
        event.SetGame(Game());
        RaceDispatcher().On<sim::EventBotPulsesChanged>().Raise(event);
    };
    const auto playable = [&] {
        std::vector<bool> each;
        // A card counts only if it can be played and is not greyed either, so the look is checked
        // together with the rule.
        for (const Ref<GameplayCardUI>& card : cards) each.push_back(card->CanPlay() && card->face->material.grey == 0);
        return each;
    };
    const std::vector<bool> all(cards.size(), true), none(cards.size(), false);

    const std::vector<std::pair<std::string, std::function<void(sim::Bot&)>>> blocks = {
        {"stunned", [](sim::Bot& bot) { bot.IsStunned = true; }},
        {"dead", [](sim::Bot& bot) { bot.IsDead = true; }},
        {"core-boosting", [](sim::Bot& bot) { bot.IsCoreBoosting = true; }},
        {"incorporeal", [](sim::Bot& bot) { bot.IsIncorporeal = true; }},
    };
    for (const auto& [what, block] : blocks) {
        // Starts each round with an unblocked racer, so a block from the round before cannot make
        // this one pass.
        tell([](sim::Bot&) {});
        ASSERT_EQ(playable(), all) << what;
        tell(block);
        EXPECT_EQ(playable(), none) << what;
    }

    GameplayCardUI& card = *cards[0];
    const int cost = card.AssignedCard()->Card.PulseCost;
    ASSERT_GT(cost, 0);
    // One raw step is the smallest amount a fixed-point number can hold. At a cost of 3 the racer
    // has just under 3 pulses, which makes only 2 whole ones.
    tell([&](sim::Bot& bot) { bot.Pulses.CurrentValue = sim::Fixed(cost) - sim::Fixed::FromRaw(1); });
    EXPECT_FALSE(card.CanPlay()) << "a pulse short by a hair is a pulse short";
    EXPECT_EQ(card.face->material.grey, 1);
    tell([&](sim::Bot& bot) { bot.Pulses.CurrentValue = cost; });
    EXPECT_TRUE(card.CanPlay()) << "exactly the cost";
}

TEST_F(Hand, AStolenCardGoesBackWhenItsTimeIsUp) {
    StartRace({.playerDeck = {"trojan", "shield", "star-shot", "antivirus", "safe-mode"}, .opponentDeck = cheapCards});
    const auto stolen = [] {
        const auto hand = Frame().Resolve(sim::GetDeck(Frame(), PLAYER).cardsInHand);
        // A place without a card has no positive id, so whatever its flag holds is ignored.
        return std::ranges::any_of(hand, [](const sim::CardInfo& card) { return card.UniqueId > 0 && card.Stolen; });
    };
    PlayCard(PLAYER, "trojan");
    FastForwardUntil(stolen, "the theft", 5);
    // The theft shows first in the simulation, so the widgets get half a second to follow before
    // both are compared.
    FastForward(0.5);
    EXPECT_EQ(Shown(), Held());
    FastForwardUntil([&] { return !stolen(); }, "the card to go back", 30);
    FastForward(0.5);
    EXPECT_EQ(Shown(), Held());
}

TEST_F(Hand, ACardDealtWhileNoPulsesComeShowsAtOnceWhetherItCanBePaidFor) {
    StartRace({.playerDeck = {"wormhole", "shield", "star-shot", "antivirus", "safe-mode", "firewall"}});
    const std::vector<Ref<GameplayCardUI>> cards = TheHand().ActiveCards();
    // Searches by card id, since the place at which the deck deals the card is not fixed here. The
    // iterator points into the copied list, so it stays valid after the hand has changed.
    const auto wormhole = std::ranges::find(
        cards, "wormhole", [](const Ref<GameplayCardUI>& card) { return card->AssignedCard()->Card.Id; });
    ASSERT_NE(wormhole, cards.end());
    const std::size_t place = wormhole - cards.begin();
    WaitUntilPlayable(**wormhole);

    // The wormhole stops the pulses for its while, so nothing else tells the hand about the card that takes its place,
    // whose play the simulation takes meanwhile.
    driver.Tap(**wormhole);
    driver.WaitUntil([&] { return TheHand().ActiveCards()[place] && TheHand().ActiveCards()[place] != *wormhole; },
                     "the card dealt in its place", 2);
    // The racer must still be incorporeal, or the end of that state could have woken the new card
    // and the next check would prove nothing.
    ASSERT_TRUE(Racer(PLAYER).IsIncorporeal);
    EXPECT_TRUE(TheHand().ActiveCards()[place]->CanPlay());
}

TEST_F(Hand, ALongPressShowsTheTooltipAndPlaysNothing) {
    StartRace({.playerDeck = {"homer", "firewall", "repair-kit", "warp-speed", "trojan"}});
    GameplayCardUI& card = *TheHand().ActiveCards()[0];
    WaitUntilPlayable(card);
    const std::vector<int> before = Held();

    // Kept for the release, which has to end on the same spot as the press.
    const Vec2 point = card.GetBox().Bounds().Center();
    driver.Press(point);
    // Long enough to count as a long press, and the tooltip must already be open while the pointer
    // is still down.
    driver.Wait(1.2);
    EXPECT_TRUE(card.cardTooltipUI->IsOpen());
    Shot("CardTooltipUI");
    driver.Release(point);
    driver.Wait(0.2);
    EXPECT_FALSE(card.cardTooltipUI->IsOpen());
    // Letting go ends the press on a playable card, so an unchanged hand shows that this was not
    // taken for a tap.
    EXPECT_EQ(Held(), before);
}

TEST_F(Hand, TheTooltipsOfTheOuterCardsKeepTheirScaledWidthInsideTheirEdges) {
    StartRace();
    CardTooltipUI& tooltip = *TheHand().ActiveCards()[0]->cardTooltipUI;
    // The scale makes the drawn width differ from the box's own, so a placement that ignored it
    // would miss the edge.
    tooltip.GetObject().transform.localScale = {1.5f, 1.5f, 1};
    const sim::CardData& card = TheHand().ActiveCards()[0]->AssignedCard()->Card;
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();

    // A card in the middle stays where the hand puts it.
    for (const int place : {1, 3, 5}) {
        tooltip.SetTooltip(card, *sprites, place);
        // Half of the width as drawn: a background 200 wide at scale 1.5 gives 150, so the
        // tooltip's centre stands 150 inside the edge. Places count from 1 here, which makes 1 and
        // 5 the outer ones.
        const float inset = 1.5f * tooltip.tooltipBackground->GetBox().width.value() / 2;
        const float x = place == 1 ? tooltip.leftSidePoint + inset : place == 5 ? tooltip.rightSidePoint - inset : 0;
        EXPECT_FLOAT_EQ(tooltip.GetBox().position.x, x) << place;
    }

    // Rows that a shorter card put away come back for a longer one.
    const auto rows = [&] { return tooltip.effectsAnchor->GetAllInChildren<UITooltipEffect>().size(); };
    const sim::CardData& twoEffects = *Frame().Cards().GetCardData("trojan");
    tooltip.SetTooltip(twoEffects, *sprites, 3);
    const std::size_t shown = rows();
    EXPECT_EQ(shown, 2u);
    // Each row shows the icon of its effect, in the card's order.
    const auto effects = tooltip.effectsAnchor->GetAllInChildren<UITooltipEffect>();
    // Bounded by the rows that were really found, because the count above is only an expectation
    // and the test goes on if it fails.
    for (std::size_t row = 0; row < std::min<std::size_t>(effects.size(), 2); ++row) {
        const ui::Sprite icon = sprites->GetSpriteById(row == 0 ? "Steal" : "Damage");
        ASSERT_TRUE(icon) << row;
        EXPECT_EQ(effects[row]->cardEffectIcon->sprite.Name(), icon.Name()) << row;
    }
    ASSERT_FALSE(effects.empty());
    const Color tint = Color::Hex(0x40C0A0);
    // Recolours one row, with a tint chosen here, to see which of its parts takes the colour.
    effects[0]->SetEffectColor(tint);
    EXPECT_EQ(effects[0]->cardEffectIcon->color, tint) << "The colour is the icon's, not its text's.";
    EXPECT_NE(effects[0]->cardEffectText->color, tint);
    tooltip.SetTooltip(*Frame().Cards().GetCardData("shield"), *sprites, 3);
    EXPECT_LT(rows(), shown);
    tooltip.SetTooltip(twoEffects, *sprites, 3);
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(tooltip.cardTargetingType->Text(), ToText(twoEffects.TargetingType));

    // The box is as wide as the wider of its title and its rows, with a margin on each side.
    tooltip.marginSize = tooltip.iconSize = 20;
    tooltip.characterSize = 14;
    tooltip.effectSize = 85;
    // Two rows of 85 and two margins of 20 make 210, more than the short title needs. The eleven
    // letters of "Bombardment" at 14 make 154, and with the icon and both margins 214, more than
    // its single row needs.
    for (const auto& [type, rowCount, width] : {std::tuple{"Homing", 2, 210.0f}, {"Bombardment", 1, 214.0f}}) {
        EXPECT_FLOAT_EQ(tooltip.GetBoxSize(type, rowCount), width) << type;
    }
    tooltip.SetTooltip(twoEffects, *sprites, 3);
    EXPECT_FLOAT_EQ(tooltip.tooltipBackground->GetBox().width.value(),
                    tooltip.GetBoxSize(ToText(twoEffects.TargetingType), 2));
}

TEST_F(Hand, ACardOnARaceTrackHasNoTestPanel) {
    StartRace();
    EXPECT_FALSE(TheHand().ActiveCards()[0]->GetObject().GetInChildren<TestCardInfoUIController>(Search::All));
}

TEST_F(Hand, TheFactionPowerCoolsDownAndComesBackAndTheFinishEndsAllPlay) {
    StartRace();
    GameplayCardUI& power = *TheHand().factionPowerCard;
    WaitUntilPlayable(power);
    // Q plays the faction power.
    driver.PressKey(Key::Q);
    driver.Step(3);
    // The pulses are filled up again after the play, so that only the cool-down can hold the power
    // back.
    Racer(PLAYER).Pulses.CurrentValue = 9;
    FastForward(15);
    EXPECT_FALSE(power.CanPlay());
    // The cool-down must outlast the 15 seconds above and end within 20 more.
    FastForwardUntil([&] { return power.CanPlay(); }, "the end of the cool-down", 20);

    const auto cards = TheHand().ActiveCards();
    FinishRace(PLAYER);
    EXPECT_FALSE(power.CanPlay());
    for (const Ref<GameplayCardUI>& card : cards) EXPECT_FALSE(card->CanPlay());

    // A card dealt after the finish shows, but stays out of play, and the others stay gone.
    driver.Wait(1.5);
    // The cards have dissolved completely by now. Handing this one the card it already holds must
    // not bring it back.
    ASSERT_EQ(cards[1]->face->material.dissolve, 1);
    cards[1]->PopulateCardData(*cards[1]->AssignedCard());
    EXPECT_EQ(cards[1]->face->material.dissolve, 1);
    GameplayCardUI& late = *cards[0];
    // Picks a card that the widget does not hold, so that it counts as newly dealt and not as the
    // same card again.
    const std::string other = late.AssignedCard()->Card.Id == "firewall" ? "shield" : "firewall";
    const sim::CardData& dealt = *Frame().Cards().GetCardData(other);
    late.PopulateCardData({4242, dealt});
    EXPECT_EQ(late.AssignedCard()->UniqueId, 4242);
    EXPECT_EQ(late.look.title->Text(), dealt.DisplayName);
    EXPECT_EQ(late.face->material.dissolve, 0);
    // The card is visible but still marked as used, and that mark keeps it out of play even when
    // the pulses below would pay for it.
    EXPECT_TRUE(late.CardUsed());
    Racer(PLAYER).Pulses.CurrentValue = 9;
    driver.Step(10);
    EXPECT_FALSE(late.CanPlay());

    // Without the sprites its background stays as it was.
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    const ui::Sprite background = late.look.background->sprite;
    ASSERT_TRUE(background);
    // Taken away for a single call and put back at once, before the race runs another step that
    // may need the sprites.
    ServiceLocator::Unregister(*sprites);
    late.PopulateCardData({4243, *Frame().Cards().GetCardData("star-shot")});
    ServiceLocator::Replace(*sprites);
    EXPECT_EQ(late.look.background->sprite, background);
}

TEST_F(Hand, TheRowPlaysFromTheRightAndDissolvesEachCardOnItsOwnSpot) {
    // The player's HUD holds the slots; the row takes their place.
    Ref<CardsUICanvasManagerDesktop> row;
    // Runs while the scene is being arranged, before the race deals its cards, so the row gets the
    // opening hand. The mobile hand is switched off, not removed, and the row goes under the same
    // parent.
    const auto swapTheLayouts = [&] {
        Object& slots = Scenes::Find<CardsUICanvasManagerMobile>()->GetObject();
        slots.SetActive(false);
        row = AddDesktopHandOfCards(*slots.Parent());
    };
    StartRace({.playerDeck = cheapCards, .playerFaction = sim::EFactionTypes::Boff, .arrangeScene = swapTheLayouts});
    auto& hand = *row;
    const std::vector<Ref<GameplayCardUI>> before = hand.ActiveCards();
    const int count = static_cast<int>(before.size());
    ASSERT_EQ(Shown(hand), Held());
    // One widget and one spare for each place, and the faction power: 11 for a hand of five.
    EXPECT_EQ(hand.container->GetObject().GetAllInChildren<GameplayCardUI>(Search::All).size(), 2 * count + 1);
    // The power takes up a card's width too, so five cards make a row six widths wide.
    EXPECT_FLOAT_EQ(hand.container->Size().x, hand.widthPerCard * static_cast<float>(count + 1));

    // The power stands at the anchor and each place one step further left.
    const auto centre = [](GameplayCardUI& card) { return card.GetBox().Bounds().Center().x; };
    const float step = before[0]->GetBox().Size().x + hand.distanceBetweenCards;
    EXPECT_NEAR(centre(*hand.factionPowerCard),
                hand.container->Bounds().min.x + hand.initialAnchorXPosition * hand.container->Size().x, 0.5f);
    // Place 0 is furthest from the power: in a hand of five it stands five steps to the left, and
    // place 4 only one.
    for (int place = 0; place < count; ++place)
        EXPECT_NEAR(centre(*before[place]), centre(*hand.factionPowerCard) - step * (count - place), 0.5f) << place;

    WaitUntilPlayable(*before[1]);
    WaitUntilPlayable(*before[3]);
    driver.PressKey(Key::Digit4);
    driver.Tap(*before[1]);
    for (int frame = 0; frame < 600; ++frame) {
        driver.Step();
        ASSERT_EQ(Shown(hand), Held()) << "in frame " << frame;
    }
    for (int place = 0; place < count; ++place) {
        const Ref<GameplayCardUI> now = hand.ActiveCards()[place];
        EXPECT_EQ(now != before[place], place == 1 || place == 3) << place;
        // Widgets change but places do not move, so the newcomer is measured against the position
        // of the widget it replaced.
        EXPECT_NEAR(centre(*now), centre(*before[place]), 0.5f) << "A spare takes the spot of its place.";
    }

    WaitUntilPlayable(*hand.factionPowerCard);
    // The power's key follows those of the hand, so with five cards it is 6. The sum relies on the
    // digit keys having consecutive values.
    driver.PressKey(static_cast<Key>(static_cast<int>(Key::Digit1) + count));
    driver.WaitUntil([&] { return !hand.factionPowerCard->CanPlay(); }, "the power to be played");
}

}  // namespace

}  // namespace tandor::test
