/*
 * Drives a ScreenManager through opening, covering, closing, queueing and failing screens, and
 * checks its event bus, conditions, pooled lists and debug data. A scripted loader creates fading
 * screens that write a letter into a shared diary when shown or hidden, so most tests compare a
 * short string such as "+L-L+S" after letting time run. The manager updates its stack within the
 * call, while loading and fading follow over later frames; that is why many tests check the stack
 * first and the diary after settling.
 */
#include "client/screens/framework/screen_manager.h"

#include <map>
#include <unordered_set>

#include <gmock/gmock.h>

#include "client/screens/appearing/appearing_behaviours.h"
#include "client/screens/events/screen_events.h"
#include "client/screens/framework/pooled_list.h"
#include "client/screens/framework/screen_manager_debug_data.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

// Each id is a character code, which lets the diary, Stack and the bus notes cast it straight back
// to a letter. MISSING makes the loader fail, and FAULTY makes the screen throw when it is shown
// or hidden.
constexpr ScreenTypeId LOBBY{'L'};
constexpr ScreenTypeId SHOP{'S'};
constexpr ScreenTypeId POPUP{'P'};
constexpr ScreenTypeId MISSING{'M'};
constexpr ScreenTypeId FAULTY{'F'};

/// Fades, and writes "+L" and "-L" into a diary as it shows and hides.
class FadingScreen : public UIScreen<int> {
public:
    explicit FadingScreen(std::string& diary) : _diary(diary) {}

    // Goes up with each Initialize call, so a test can tell whether a screen that came back was
    // set up again.
    int initializations = 0;

private:
    Task<> Initialize(std::shared_ptr<int>) override { return ++initializations, Task<>(); }
    Task<> OnShown() override { return Note('+'); }
    Task<> OnHidden() override { return Note('-'); }

    Task<> Note(char sign) {
        // Thrown before the diary is touched, so a FAULTY screen leaves no trace there. Note is no
        // coroutine, so the exception leaves OnShown or OnHidden directly instead of being stored
        // in the returned task.
        if (Id() == FAULTY) throw std::runtime_error("faulty screen");
        _diary += {sign, static_cast<char>(Id().Id)};
        return {};
    }

    std::string& _diary;
};

// Stands in for real loading: ids listed in loadSeconds take that long, and the others load
// without a delay. It also owns the diary that the screens write to by reference, so it has to
// outlive them.
struct ScriptedLoader : IScreenLoadingStrategy {
    std::string diary;
    std::map<ScreenTypeId, double> loadSeconds;

    Task<> LoadAsync(ScreenTypeId id) override {
        if (loadSeconds.contains(id)) co_await Delay(loadSeconds[id]);
        // Checked after the delay, so a failure can come at once or late. It is reported through
        // FailedLoad alone; the task itself ends normally.
        if (id == MISSING) co_return FailedLoad.Raise(id);

        const Ref<Object> instance = Object::Create("Screen", [this](Object& root) {
            root.Add<FadingScreen>(diary);
            root.Add<CanvasGroupAppearingBehaviour>();
        });
        // The screen is handed over inactive, so it does not appear before the manager shows it.
        instance->SetActive(false);
        Loaded.Raise(instance->Get<IScreen>(), id);
    }

    Task<> UnloadAsync(Ref<IScreen> screen) override { return screen.As<Component>()->GetObject().Destroy(), Task<>(); }
};

class ScreenManagerTest : public test::EngineTest, public Tracked {
protected:
    // The manager owns the loader through the unique_ptr, and the raw pointer is kept only to
    // script it and read its diary. Members are initialized in declaration order, so loader must
    // stay declared before manager, whose initializer reads it.
    ScreenManagerTest() : loader(new ScriptedLoader), manager(std::unique_ptr<ScriptedLoader>(loader), {}, {}) {}

    Task<Guid> Open(ScreenTypeId id, bool hidePrevious = false, ScreenContext context = {}) {
        return manager.Open({id, std::move(context), hidePrevious}, false);
    }

    // Five seconds outlast the longest scripted load and the one-second expiry times used below.
    // The diary is emptied as it is returned, so each call reports only what happened since the
    // previous one.
    std::string Settle() {
        StepSeconds(5);
        return std::exchange(loader->diary, {});
    }

    // The top screen comes first: opening LOBBY and then SHOP gives "SL".
    std::string Stack() const {
        std::string names;
        for (const ScreenData& screen : manager.OpenedScreens()) names += static_cast<char>(screen.Id.Id);
        return names;
    }

    // Search::All also finds inactive objects, so screens that are loaded but hidden are counted
    // too.
    static std::vector<Ref<FadingScreen>> Instances() { return Scenes::FindAll<FadingScreen>(Search::All); }

    ScriptedLoader* loader;
    ScreenManager manager;
};

TEST(ScreenTypeId, IsTheHashOfTheClassName) {
    // The expected hashes are written out because the last check hashes on both sides and would
    // pass with any hash function.
    EXPECT_EQ(ScreenTypeId::FromClassName("").Id, 371857150);
    EXPECT_EQ(ScreenTypeId::FromClassName("abc").Id, 1099313834);
    EXPECT_EQ(ScreenTypeProvider::Get<FadingScreen>(), ScreenTypeId::FromClassName("FadingScreen"));
}

TEST_F(ScreenManagerTest, AnIdIsANumberAndIsNamedByItsProviderOrElseByANote) {
    const ScreenTypeId fromNumber = 76;
    const std::int32_t number = LOBBY;
    EXPECT_EQ(fromNumber, LOBBY);
    EXPECT_EQ(number, 'L');
    EXPECT_EQ(ScreenTypeId(0), ScreenTypeId::None);
    EXPECT_EQ(std::hash<ScreenTypeId>()(LOBBY), std::hash<std::int32_t>()('L'));
    // The third id equals LOBBY, so hashing and equality together must reduce three entries to
    // two.
    EXPECT_EQ(std::unordered_set<ScreenTypeId>({LOBBY, SHOP, ScreenTypeId('L')}).size(), 2u);

    EXPECT_EQ(LOBBY.ToString(), "Unknown");
    EXPECT_EQ(ScreenTypeId::None.ToString(), "None");
    struct Blank : Tracked, IScreenNameProvider {
        std::string GetName(ScreenTypeId) const override { return ""; }
    } blank;
    ScreenTypeId::SetScreenNameProvider(blank);
    // An empty name from the provider counts as no name and gives the note.
    EXPECT_EQ(LOBBY.ToString(), "[Please set ScreenNameProvider first]");
    ScreenTypeId::SetScreenNameProvider({});
    // Without a provider even None gets the note, so the "None" seen earlier comes from a provider
    // and is not built into the id.
    EXPECT_EQ(ScreenTypeId::None.ToString(), "[Please set ScreenNameProvider first]");
}

TEST_F(ScreenManagerTest, BackClosesOnlyTheTopAndShowsWhatItHid) {
    const test::LogCapture log;
    // Back on an empty stack is allowed: it logs None on both sides and closes nothing.
    manager.Back();
    EXPECT_EQ(log.Count("Back to previous screen. From: None -> To:None"), 1);

    Open(LOBBY);
    Open(SHOP, true);
    Open(POPUP);
    // SHOP was opened with hidePrevious, so it hides LOBBY first; POPUP was not, so SHOP stays
    // visible beneath it.
    EXPECT_EQ(Settle(), "+L-L+S+P");
    manager.Back();
    EXPECT_EQ(Stack(), "SL");
    // SHOP was never hidden, so closing the popup adds no "+S".
    EXPECT_EQ(Settle(), "-P");
    manager.Back();
    EXPECT_EQ(Stack(), "L");
    EXPECT_EQ(Settle(), "-S+L");
    // The two calls that went from one screen to another, POPUP to SHOP and SHOP to LOBBY, both
    // log Unknown because these ids have no names.
    EXPECT_EQ(log.Count("Back to previous screen. From: Unknown -> To:Unknown"), 2);
    manager.Back();
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(log.Count("Back to previous screen. From: Unknown -> To:None"), 1);
}

TEST_F(ScreenManagerTest, CallsWithinOneFrameShowInCallOrderHoweverSlowTheLoads) {
    // SHOP would finish loading half a second before LOBBY, yet it may not be shown first.
    loader->loadSeconds = {{LOBBY, 1.0}, {SHOP, 0.5}};
    const Task<Guid> lobby = Open(LOBBY);
    Open(SHOP, true);
    manager.BackTo(LOBBY);
    Open(POPUP);
    manager.Close(LOBBY);
    // The stack already reflects all five calls before a single frame has run.
    EXPECT_EQ(Stack(), "P");
    EXPECT_EQ(manager.OpenedScreens().front().DrawingOrder, 2);
    EXPECT_FALSE(lobby.IsDone());

    // Every step is still played out in call order, even for screens that were off the stack
    // before they had loaded: LOBBY shows, SHOP covers it, BackTo reverses that, POPUP opens and
    // LOBBY closes last.
    EXPECT_EQ(Settle(), "+L-L+S-S+L+P-L");
    EXPECT_TRUE(lobby.HasSucceeded());
    EXPECT_EQ(Instances().size(), 1u);
}

TEST_F(ScreenManagerTest, UncoveringStopsAtTheNextCoverAndKeepsItsContext) {
    Open(LOBBY);
    Open(SHOP, true, ScreenContext(std::make_shared<int>(7)));
    Open(POPUP, true);
    Settle();

    manager.BackTo(SHOP);
    // LOBBY stays hidden because SHOP itself was opened to hide what lies below it.
    EXPECT_EQ(Settle(), "-P+S");
    // SHOP was opened with a context and is not initialized again on its return; LOBBY, opened
    // without one, reaches two below.
    EXPECT_EQ(Scenes::Find<FadingScreen>()->initializations, 1);

    manager.BackTo(LOBBY);
    EXPECT_EQ(Settle(), "-S+L");
    EXPECT_EQ(Scenes::Find<FadingScreen>()->initializations, 2);
}

TEST_F(ScreenManagerTest, AScreenThatCannotLoadBlocksNothing) {
    Open(LOBBY);
    Settle();

    // The fast rounds must come first, because the delay set for MISSING is never removed from
    // loadSeconds.
    for (const bool slow : {false, true}) {
        for (const bool closedFirst : {false, true}) {
            if (slow) loader->loadSeconds[MISSING] = 1;
            const Task<Guid> missing = Open(MISSING, true);
            if (closedFirst) manager.Close(MISSING);
            Open(POPUP);

            // Only "+P" is looked for, since whether LOBBY is hidden and shown again on the way
            // may differ between the rounds.
            EXPECT_TRUE(Contains(Settle(), "+P")) << slow << closedFirst;
            // A failed load still completes the Open task without an exception, so callers
            // awaiting it are not stuck.
            EXPECT_TRUE(missing.HasSucceeded());
            EXPECT_EQ(Stack(), "PL");
            // Searching without Search::All, this expects LOBBY and POPUP both on show: the cover
            // asked for by MISSING must not leave LOBBY hidden.
            EXPECT_EQ(Scenes::FindAll<FadingScreen>().size(), 2u);
            manager.BackTo(LOBBY);
            Settle();
        }
    }
}

TEST_F(ScreenManagerTest, AScreenThatFailsToShowGivesWayToTheOneBelow) {
    std::string failure;
    EventStreams::UserInterface().Subscribe<FailedOpenScreenEvent>(
        *this, [&](const FailedOpenScreenEvent& event) { failure = ExceptionText(event.Exception); });
    Open(LOBBY);
    Open(FAULTY, true);
    // LOBBY is hidden before FAULTY throws, so it has to be shown again. FAULTY writes nothing
    // itself; its removal shows in the stack and the instance count, and its exception arrives
    // through the event.
    EXPECT_EQ(Settle(), "+L-L+L");
    EXPECT_EQ(Stack(), "L");
    EXPECT_EQ(Instances().size(), 1u);
    EXPECT_EQ(failure, "faulty screen");
}

TEST_F(ScreenManagerTest, ClosingAllInMidFadeEndsEveryWaitAndUnloadsEverything) {
    loader->loadSeconds[SHOP] = 1;
    // A braced list is evaluated from left to right, so both screens are on the stack when index 1
    // is read. That index is LOBBY, because SHOP lies on top at 0.
    const Task<> waits =
        WhenAll({Open(LOBBY), Open(SHOP), manager.WaitUntilHidden(manager.OpenedScreens()[1].ScreenGuid)});
    Step(3);
    manager.CloseAll();
    // After three frames LOBBY is still fading in and SHOP is still loading, so neither has
    // reached its "+" and neither writes a "-".
    EXPECT_EQ(Settle(), "");
    EXPECT_TRUE(waits.HasSucceeded());
    // SHOP's load is still pending when CloseAll runs, and its instance must not stay behind
    // either.
    EXPECT_TRUE(Instances().empty());

    Open(SHOP);
    EXPECT_EQ(Settle(), "+S");
}

TEST_F(ScreenManagerTest, WaitsEndOnHidingAndOnReplacement) {
    const Task<Guid> first = Open(LOBBY);
    Settle();
    const Task<> replaced =
        WhenAll({manager.WaitUntilStartsHiding(first.Result()), manager.WaitUntilHidden(first.Result())});
    // Passing true, where the Open helper passes false, makes the new LOBBY replace the first.
    // Both waits end within the call, and the empty diary shows that no screen was hidden or shown
    // for it.
    const Task<Guid> second = manager.Open({LOBBY, {}, false}, true);
    EXPECT_TRUE(replaced.HasSucceeded());
    EXPECT_EQ(Settle(), "");

    const Task<> leaving = manager.WaitUntilStartsHiding(second.Result());
    manager.Close(second.Result());
    // The wait for hidden may begin after Close. It ends only once the fade-out has run, whereas
    // the wait for the start of hiding is over as soon as Close returns.
    const Task<> hidden = manager.WaitUntilHidden(second.Result());
    EXPECT_TRUE(leaving.IsDone());
    EXPECT_FALSE(hidden.IsDone());
    Settle();
    EXPECT_TRUE(hidden.HasSucceeded());
}

TEST_F(ScreenManagerTest, QueuedScreensOpenByPriorityWhileTheirParentIsOnTop) {
    bool ready = false;
    const auto whenReady = std::make_shared<DelegateScreenCondition>([&] { return ready; });
    const ScreenCondition soon = ScreenConditionsFactory::IsExpired(Time::Utc().AddSeconds(1));
    // All three entries are queued under LOBBY before it is open, so nothing appears during the
    // first Settle, although FAULTY's one second runs out meanwhile.
    manager.Queue().Enqueue({.ScreenData = {POPUP, {}, false}}, LOBBY);
    manager.Queue().Enqueue({.ScreenData = {FAULTY, {}, false}, .ExpireConditions = soon}, LOBBY);
    manager.Queue().Enqueue(
        {.ScreenData = {SHOP, {}, false}, .IsBlockingQueue = true, .ShowConditions = whenReady, .Priority = 5}, LOBBY);
    EXPECT_EQ(Settle(), "");

    Open(LOBBY);
    // SHOP has the highest priority and blocks the queue while its condition is false, so POPUP
    // has to wait although it could be shown.
    EXPECT_EQ(Settle(), "+L");
    // The diary could not reveal FAULTY, which never writes to it, so the queue is asked directly.
    EXPECT_FALSE(manager.Queue().IsPlanned(FAULTY));
    ScreenManagerDebugData debug;
    manager.GatherDebugData(debug);
    EXPECT_EQ(debug.ScreenQueue.at(LOBBY).size(), 2u);
    EXPECT_EQ(debug.ScreenStack.size(), 1u);
    EXPECT_TRUE(debug.ScreensCache.contains(LOBBY));
    EXPECT_FALSE(debug.IsAppearingProcessorWorking);

    ready = true;
    // POPUP does not follow at once, because SHOP now covers LOBBY; it opens after BackTo puts the
    // parent on top again.
    EXPECT_EQ(Settle(), "+S");
    manager.BackTo(LOBBY);
    EXPECT_EQ(Settle(), "-S+P");
}

TEST_F(ScreenManagerTest, AQueueIsForgottenWhenItsParentUnloads) {
    bool ready = false;
    const auto whenReady = std::make_shared<DelegateScreenCondition>([&] { return ready; });
    Open(LOBBY);
    Open(SHOP);
    manager.Queue().Enqueue({.ScreenData = {POPUP, {}, false}, .ShowConditions = whenReady}, SHOP);
    EXPECT_EQ(Settle(), "+L+S");

    manager.BackTo(LOBBY);
    EXPECT_EQ(Settle(), "-S");
    EXPECT_FALSE(manager.Queue().IsPlanned(POPUP));
    // Set before SHOP reopens, so an entry that had survived the unloading would show up as "+P".
    ready = true;
    Open(SHOP);
    EXPECT_EQ(Settle(), "+S");
}

TEST_F(ScreenManagerTest, TheBusFollowsAScreenAndAQueueThroughTheirLives) {
    std::vector<std::string> heard;
    const auto note = [&](std::string_view what, ScreenTypeId id) {
        heard.push_back(std::string(what) + static_cast<char>(id.Id));
    };
    IEventBus& bus = EventStreams::UserInterface();
    bus.Subscribe<ScreenOpeningEvent>(*this, [&](const ScreenOpeningEvent& e) { note("open ", e.ScreenData.Id); });
    bus.Subscribe<ScreenClosingEvent>(*this, [&](const ScreenClosingEvent& e) { note("closing ", e.ScreenData.Id); });
    bus.Subscribe<ScreenHiddenEvent>(*this, [&](const ScreenHiddenEvent& e) { note("hidden ", e.ScreenData.Id); });
    bus.Subscribe<TopScreenChangedEvent>(*this, [&](const TopScreenChangedEvent& e) { note("top ", e.Id); });
    bus.Subscribe<ScreenExpiredEvent>(*this, [&](const ScreenExpiredEvent& e) { note("expired ", e.ScreenData.Id); });
    bus.Subscribe<ScreenRemovedFromQueueEvent>(
        *this, [&](const ScreenRemovedFromQueueEvent& e) { note("unqueued ", e.ScreenData.Id); });
    bus.Subscribe<ScreenLoadedEvent>(*this, [&](const ScreenLoadedEvent& e) {
        EXPECT_EQ(e.Screen, Instances().front().As<IScreen>());
        note("loaded ", e.Id);
    });
    // Returns the notes so far and empties the list, so each check sees only the events since the
    // last one.
    const auto heardSince = [&] { return std::exchange(heard, {}); };
    using V = std::vector<std::string>;

    Open(LOBBY);
    Settle();
    EXPECT_EQ(heardSince(), (V{"top L", "open L"}));

    const Task<Guid> shop = Open(SHOP);
    Settle();
    manager.Close(shop.Result());
    // Closing and the new top are announced within Close, while the hidden event follows only
    // after the fade.
    EXPECT_EQ(heardSince(), (V{"top S", "open S", "closing S", "top L"}));
    Settle();
    EXPECT_EQ(heardSince(), (V{"hidden S"}));

    Open(LOBBY);
    Settle();
    // The loaded event is heard here, where a LOBBY instance already exists, but not on the first
    // opens above. The top event also repeats although LOBBY was already on top, so a listener
    // can't take it as proof of a change.
    EXPECT_EQ(heardSince(), (V{"loaded L", "top L", "open L"}));

    const auto never = std::make_shared<DelegateScreenCondition>([] { return false; });
    manager.Queue().Enqueue({.ScreenData = {POPUP, {}, false},
                             .ExpireConditions = ScreenConditionsFactory::IsExpired(Time::Utc().AddSeconds(1)),
                             .ShowConditions = never},
                            LOBBY);
    manager.Queue().Enqueue({.ScreenData = {FAULTY, {}, false}, .ShowConditions = never}, LOBBY);
    Settle();
    // FAULTY has no expiry condition and stays queued, though it can never become ready.
    EXPECT_EQ(heardSince(), (V{"expired P"}));
    // Closing an id that is only queued removes it from the queue, and the current top is
    // announced again.
    manager.Close(FAULTY);
    EXPECT_EQ(heardSince(), (V{"top L", "unqueued F"}));
}

TEST_F(ScreenManagerTest, AConditionThatThrowsIsLoggedAndCountsAsExpiredAndAsNotReady) {
    const test::LogCapture log;
    const auto yes = std::make_shared<DelegateScreenCondition>([] { return true; });
    const auto no = ScreenConditionUtils::Invert(yes);
    const auto broken = std::make_shared<DelegateScreenCondition>([]() -> bool { throw std::runtime_error("torn"); });

    // A composite holds when all its parts do, so an empty one is true. With {no, broken} it must
    // stop at the first false part: running the broken one would add a "torn" to the count checked
    // at the end.
    const std::pair<ScreenCondition, bool> cases[] = {
        {yes, true},
        {no, false},
        {ScreenConditionUtils::Invert(no), true},
        {std::make_shared<CompositeScreenCondition>(std::vector<ScreenCondition>{yes, yes}), true},
        {std::make_shared<CompositeScreenCondition>(std::vector<ScreenCondition>{yes, no}), false},
        {std::make_shared<CompositeScreenCondition>(std::vector<ScreenCondition>{no, broken}), false},
        {std::make_shared<CompositeScreenCondition>(std::vector<ScreenCondition>{}), true},
        {ScreenConditionUtils::Invert(std::make_shared<CompositeScreenCondition>(std::vector<ScreenCondition>{})),
         false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].first->IsSatisfied(), cases[i].second);
    }

    // The same broken condition counts as false for showing and true for expiry, so a faulty entry
    // leaves the queue rather than opening or blocking it for good. Each evaluation logs once,
    // hence two lines.
    const QueueScreenData entry{.ScreenData = {POPUP, {}, false}, .ExpireConditions = broken, .ShowConditions = broken};
    EXPECT_FALSE(entry.IsReadyToShow());
    EXPECT_TRUE(entry.IsExpired());
    EXPECT_EQ(log.Count("torn"), 2);
}

TEST_F(ScreenManagerTest, TheBusDeliversToThoseWhoWereSubscribedWhenItBegan) {
    IEventBus& bus = EventStreams::UserInterface();
    CompositeDisposable subscriptions;
    int heard = 0;
    // Disposes both subscriptions while the first event is being delivered. The second handler
    // still hears that event, as it was subscribed when delivery began, but not the next one, so
    // the count ends at 1.
    subscriptions.Add(bus.Subscribe<ClosingAllScreensEvent>(*this, [&] { subscriptions.Dispose(); }));
    subscriptions.Add(bus.Subscribe<ClosingAllScreensEvent>(*this, [&] { ++heard; }));
    manager.CloseAll();
    manager.CloseAll();
    EXPECT_EQ(heard, 1);
}

TEST_F(ScreenManagerTest, ASubscribersExceptionIsLoggedInTheFrameworksFormAndTheNextOneStillHears) {
    test::AllowLoggedException("deaf subscriber");
    std::vector<std::string> exceptions;
    const LogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Exception) exceptions.push_back(line);
    });
    IEventBus& bus = EventStreams::UserInterface();
    int heard = 0;
    // Subscribed first, so its exception comes before the other handler's turn and would silence
    // it if it escaped the bus.
    const Subscription failing =
        bus.Subscribe<ClosingAllScreensEvent>(*this, [] { throw std::runtime_error("deaf subscriber"); });
    const Subscription listening = bus.Subscribe<ClosingAllScreensEvent>(*this, [&] { ++heard; });
    manager.CloseAll();
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_THAT(exceptions[0], testing::MatchesRegex(R"(\[ScreenManager\] \(.+\) deaf subscriber)"));
}

TEST(PooledList, HandsTheStorageOfAnEndedListToTheNextOneAndKeepsNoMoreThanItsShare) {
    const int* storage = nullptr;
    {
        PooledList<int> first{1, 2, 3};
        storage = first.data();
        // Locals end in reverse order: the copy returns its storage first and the original last,
        // and the next list picks up the most recently returned one.
        PooledList<int> copy = first;
        EXPECT_NE(copy.data(), storage);
        EXPECT_EQ(copy, first);
    }
    PooledList<int> next;
    EXPECT_TRUE(next.empty());
    EXPECT_GE(next.capacity(), 3u);
    EXPECT_EQ(next.data(), storage);

    std::vector<PooledList<int>> many(PooledList<int>::MOST_KEPT + 6);
    // One element each makes sure every list holds storage to give back. Six more end than the
    // pool may keep, so Spare stops at MOST_KEPT.
    for (PooledList<int>& list : many) list.push_back(7);
    many.clear();
    EXPECT_EQ(PooledList<int>::Spare(), PooledList<int>::MOST_KEPT);
}

TEST_F(ScreenManagerTest, ADebugViewSeesWhoListensAndAPublicationFromTheEventsSideReachesOnlyItsClass) {
    EventBus bus;
    const IDebuggableEventBus& debuggable = bus;
    int closingAll = 0;
    int opening = 0;
    std::size_t spareDuringDelivery = 0;
    const Subscription first = bus.Subscribe<ClosingAllScreensEvent>(*this, [&] {
        ++closingAll;
        // Read from inside a handler, while the list of subscribers being walked is still out of
        // the pool.
        spareDuringDelivery = PooledList<IEventBus::Subscriber>::Spare();
    });
    // The returned handle is dropped, yet the subscription stays active, as the counts below show.
    bus.Subscribe<ClosingAllScreensEvent>(*this, [&] { ++closingAll; });
    bus.Subscribe<ScreenOpeningEvent>(*this, [&] { ++opening; });
    EXPECT_EQ(debuggable.Subscriptions().at(typeid(ClosingAllScreensEvent)).size(), 2u);
    EXPECT_EQ(debuggable.Subscriptions().at(typeid(ScreenOpeningEvent)).size(), 1u);

    SimpleBusExtensions::Publish(ClosingAllScreensEvent{}, bus);
    EXPECT_EQ(closingAll, 2);
    EXPECT_EQ(opening, 0);

    // A delivery's snapshot is taken from the pool and goes back to it.
    const std::size_t spare = PooledList<IEventBus::Subscriber>::Spare();
    // The publication above has already filled the pool. With nothing spare, the unsigned spare -
    // 1 below would wrap around.
    ASSERT_GT(spare, 0u);
    bus.Publish(ClosingAllScreensEvent{});
    EXPECT_EQ(spareDuringDelivery, spare - 1);
    EXPECT_EQ(PooledList<IEventBus::Subscriber>::Spare(), spare);

    first.Dispose();
    SimpleBusExtensions::Publish(ClosingAllScreensEvent{}, bus);
    // Two handlers ran in each of the first two publications and one after the disposal: 2 + 2 + 1
    // = 5.
    EXPECT_EQ(closingAll, 5);
    EXPECT_EQ(debuggable.Subscriptions().at(typeid(ClosingAllScreensEvent)).size(), 1u);
}

TEST_F(ScreenManagerTest, EveryCollectorAddsItsShareAndAQueueGatheredTwiceIsAnError) {
    const test::LogCapture log;
    const auto never = std::make_shared<DelegateScreenCondition>([] { return false; });
    Open(LOBBY);
    manager.Queue().Enqueue({.ScreenData = {POPUP, {}, false}, .ShowConditions = never}, LOBBY);
    Settle();

    ScreenManagerDebugData data;
    const IDebugDataCollector& collector = manager;
    collector.GatherDebugData(data);
    EXPECT_EQ(data.ScreenStack.size(), 1u);
    EXPECT_EQ(data.ScreenQueue.at(LOBBY).size(), 1u);
    EXPECT_EQ(data.ScreensCache.size(), 1u);

    // A separate queue for SHOP can join data that already holds LOBBY's. Gathering it again meets
    // its own key, which is logged as an error and not thrown, so one data object should take each
    // queue once.
    ScreenQueue queue(SHOP, manager);
    queue.GatherDebugData(data);
    EXPECT_EQ(log.Count("Already has queue with type"), 0);
    queue.GatherDebugData(data);
    EXPECT_EQ(log.Count("Already has queue with type"), 1);
}

}  // namespace
}  // namespace tandor
