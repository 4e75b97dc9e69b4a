/*
 * Lets the content manager download bundles and load scenes from a catalogue that a scripted
 * server hands out. The fixture publishes one bundle with one scene, "Track";
 * StartOnceThereIsInternet has to be awaited before a download can succeed. Failures come from a
 * 500 scripted ahead of the good reply, so the same call first fails and then works.
 */
#include "client/app/content/addressable_manager.h"

#include "platform/base/crypto.h"
#include "platform/engine/content/catalogue.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

class RaceScenes : public BackendTest {
protected:
    RaceScenes() {
        // The members are initialised before this body runs, so the bundle can already be written
        // into the catalogue.
        server.On("/content/catalogue.json", {WriteJson(Catalogue{{track}})});
        Content::Register("Track", [](Object&) {}, {"track"});
    }

    // The hash and the size of 4 must match the body "road" that the tests serve. trackPath is
    // derived from this member, so it has to be declared after it.
    Bundle track{.name = "track",
                 .sha256 = ToHex(Sha256("road")),
                 .labels = {"ArenaScene"},
                 .keys = {"Track"},
                 .files = {{"tracks/road.txt", 4}}};
    std::string trackPath = "/content/" + track.FileName();
    Ref<AddressableManager> manager = Object::Create("Content")->Add<AddressableManagerGhostAI>();
};

TEST_F(RaceScenes, AreMarkedAsDownloadedOnlyOnceTheyHaveArrived) {
    // Before the start the download just reports false and leaves no entry, unlike the failed
    // download below, which leaves one marked false.
    EXPECT_FALSE(Await(manager->DownloadArenaAsset("Track")));
    EXPECT_TRUE(manager->ArenaAssetDownloadedDict().empty());

    Await(manager->StartOnceThereIsInternet());
    server.On(trackPath, {.status = 500}).On(trackPath, {"road"});
    // The first pass meets the 500, the second gets the file, and the third is answered without
    // the server: three calls, two requests.
    for (const bool arrived : {false, true, true}) {
        EXPECT_EQ(Await(manager->DownloadArenaAsset("Track")), arrived);
        EXPECT_EQ(manager->ArenaAssetDownloadedDict().at("Track"), arrived);
    }
    EXPECT_EQ(server.Requests(trackPath).size(), 2u);
}

TEST_F(RaceScenes, ALoadReportsItsEndAndLeavesActivationToTheCaller) {
    Await(manager->StartOnceThereIsInternet());
    server.On(trackPath, {.status = 500}).On(trackPath, {"road"});

    // Collects the callbacks in order. Comparing the whole text also catches one that comes twice
    // or out of turn.
    std::string heard;
    const auto load = [&] {
        return manager->LoadSceneASyncWithSceneName("Track", {}, {manager, [&] { heard += "done "; }},
                                                    {manager, [&] { heard += "failed "; }});
    };
    load();
    StepUntil([&] { return heard == "failed "; }, "the failure");
    const AddressableManager::SceneLoad second = load();
    StepUntil([&] { return heard == "failed done "; }, "the retry");
    // "done" means that the scene is ready, not that it is open: it counts as loaded only after
    // the caller has activated it through the result.
    EXPECT_FALSE(Scenes::IsLoaded("Track"));

    Await(second.Result().ActivateScene());
    EXPECT_TRUE(Scenes::IsLoaded("Track"));
    manager->StartRoutine(manager->UnloadSceneAsync({manager, [&] { heard += "unloaded"; }}));
    StepUntil([&] { return heard == "failed done unloaded"; }, "the unload");
    EXPECT_FALSE(Scenes::IsLoaded("Track"));

    // The last load is forgotten once it is unloaded, and unloading again only calls back.
    manager->StartRoutine(manager->UnloadSceneAsync({manager, [&] { heard += " again"; }}));
    StepUntil([&] { return heard == "failed done unloaded again"; }, "the second unload");
}

// Uses the plain backend fixture, since it needs a catalogue of its own with two bundles. The
// desktop bundle is served as well, so a wrong choice would succeed and show up as a request, not
// as an error.
TEST_F(BackendTest, TheInitialDownloadTakesTheLabelOfThisBuild) {
    const Bundle mobile{.name = "mobile", .sha256 = ToHex(Sha256("m")), .labels = {"Mobile"}, .files = {{"m.txt", 1}}};
    const Bundle desktop{
        .name = "desktop", .sha256 = ToHex(Sha256("d")), .labels = {"Desktop"}, .files = {{"d.txt", 1}}};
    server.On("/content/catalogue.json", {WriteJson(Catalogue{{mobile, desktop}})})
        .On("/content/" + mobile.FileName(), {"m"})
        .On("/content/" + desktop.FileName(), {"d"});
    const Ref<AddressableManager> manager = Object::Create("Content")->Add<AddressableManager>();
    manager->initialMobileDownloads = "Mobile";
    manager->initialDesktopDownloads = "Desktop";
    EXPECT_EQ(manager->initialDownloads, "");

    Await(manager->StartOnceThereIsInternet());
    EXPECT_TRUE(manager->InitialAssetsDownloaded());
    // Filled in by the start from the mobile label, as the test build counts as mobile.
    EXPECT_EQ(manager->initialDownloads, "Mobile");
    EXPECT_EQ(server.Requests("/content/" + mobile.FileName()).size(), 1u);
    EXPECT_TRUE(server.Requests("/content/" + desktop.FileName()).empty());
}

TEST(ContentSizes, AreToldInDecimalMegabytes) {
    EXPECT_EQ(AddressableManager::BToMB(2'500'000), 2.5f);
    // A binary megabyte comes out as 1.048576 and not as 1, because the divisor is 1,000,000.
    EXPECT_EQ(AddressableManager::BToMB(1'048'576), 1.048576f);
    EXPECT_EQ(AddressableManager::BToMB(0), 0);
}

}  // namespace
}  // namespace tandor::test
