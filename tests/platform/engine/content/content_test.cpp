/*
 * Packs a small assets folder, serves the result from a local scripted server and checks how
 * content is packed, located, downloaded, cached and loaded. Sources lie in `assets` and
 * `generated`, the packer turns them into `output`, and the server hands out the `served` folder
 * below it. A test calls Serve itself, so it can script replies beforehand or do without a server.
 * Restart swaps the engine but leaves the disk alone, so bundles downloaded earlier can be found
 * again.
 */
#include "platform/engine/content/content.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/content/catalogue.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/content.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/network_test.h"
#include "tools/pack/packer.h"

namespace tandor {
namespace {

using testing::ElementsAre;
using Fault = test::ScriptedReply::Fault;

// The bundles city and race need each other, so following the needs has to cope with a circle. The
// folder of city lies inside that of race: the road goes into city alone, and race keeps hud and
// pips, 3 + 5 = 8 bytes.
constexpr const char* MANIFEST = R"({"sourceFolders": ["scores"], "bundles": [
    {"name": "city", "folders": ["race/city"], "labels": ["ArenaScene"], "keys": ["City"], "needs": ["race"]},
    {"name": "race", "folders": ["race"], "needs": ["city"]},
    {"name": "parts", "folders": ["parts"], "itemPerFile": true}]})";

/// Packs a small assets folder and serves the result.
class ContentTest : public test::NetworkTest {
protected:
    ContentTest() {
        WriteAsset("manifest.json", MANIFEST);
        WriteAsset("race/city/road.txt", "road");
        WriteAsset("race/hud.txt", "hud");
        WriteAsset("race/pips.txt", "pips!");
        WriteAsset("parts/KNG_face.mesh", "face");
        Pack();
        Restart();
    }

    void WriteAsset(const std::string& path, std::string_view bytes) {
        WriteFileAtomically(assets + "/" + path, bytes);
    }
    void Pack() { pack::Pack(assets, {generated}, output); }
    void Serve() { server.ServeFolder("/content/", output + "/served"); }

    // The emplace destroys the running engine before it builds the next one, so two never overlap.
    void Restart() {
        engine.emplace(EngineOptions{.clock = &clock});
        Content::SetAddress(server.Url("/content"));
        Content::Register("City", [](Object& root) { root.AddChild(AssetFiles::Read("race/city/road.txt")); },
                          {"city"});
    }

    // The index follows the manifest: 0 is city, 1 is race, 2 is parts. The catalogue is read
    // afresh on each call because a bundle's file name changes with its content.
    std::string BundlePath(std::size_t index) const {
        const auto catalogue = ReadJson<Catalogue>(ReadFile(output + "/served/catalogue.json").value());
        return "/content/" + catalogue.bundles.at(index).FileName();
    }

    const std::string assets = test::ScratchFolder() + "/assets";
    const std::string generated = test::ScratchFolder() + "/generated";
    const std::string output = test::ScratchFolder() + "/build";
};

TEST_F(ContentTest, ThePackerSortsFilesAndFollowsChanges) {
    for (const char* path : {"art/logo.svg", "art/old.svg", "racers.txt", "scores/menu", "sandbox/seed.json"}) {
        WriteAsset(path, "first");
    }
    // The manifest names scores as a source folder, so assets/scores/menu is not packed itself,
    // while this generated file is.
    WriteFileAtomically(generated + "/scores/menu.ogg", "sound");
    Pack();
    EXPECT_THAT(ListFiles(output + "/sandbox-data"), ElementsAre("seed.json"));
    const std::string oldParts = BundlePath(2);

    std::filesystem::remove(assets + "/art/old.svg");
    WriteAsset("art/logo.svg", "second");
    WriteAsset("parts/KNG_face.mesh", "new face");
    Pack();
    EXPECT_THAT(ListFiles(output + "/data"), ElementsAre("art/logo.svg", "racers.txt", "scores/menu.ogg"));
    EXPECT_EQ(ReadFile(output + "/data/art/logo.svg"), "second");
    EXPECT_NE(BundlePath(2), oldParts);
    // Three bundles and the catalogue make four files, so the outdated parts bundle must have been
    // removed.
    EXPECT_EQ(ListFiles(output + "/served").size(), 4u);

    // Each file in parts is an item whose key is its name without folder or extension, so this
    // second KNG_face would be ambiguous.
    WriteAsset("parts/more/KNG_face.mesh", "the same key");
    EXPECT_THROW(Pack(), std::runtime_error);
}

TEST_F(ContentTest, ASceneIsDownloadedOnceAndBuiltOnlyWhenActivated) {
    Serve();
    // The label ArenaScene stands for City, which is also asked for by key, yet City is listed
    // once. The unknown name is dropped without an error.
    EXPECT_THAT(Await(Content::Locate({"ArenaScene", "City", "unknown", "KNG_face"})), ElementsAre("City", "KNG_face"));
    // City brings race along through its needs: 4 + 8 = 12 bytes.
    EXPECT_EQ(Await(Content::DownloadSize({"ArenaScene"})), 12);
    EXPECT_FALSE(AssetFiles::Exists("race/hud.txt"));

    // Not awaited, so the load below overlaps with it. Both want the same bundles, and the request
    // count further down shows that city was fetched once.
    const auto overlapping = Content::Download({"ArenaScene"});
    const LoadedContent scene = Await(Content::Load("City"));
    EXPECT_TRUE(overlapping.HasSucceeded());
    EXPECT_FALSE(Scenes::IsLoaded("City"));
    Await(scene.ActivateScene());
    EXPECT_EQ(Scenes::ActiveName(), "City");

    Restart();
    // The bundles are found on disk by the new engine, so nothing is left to fetch.
    EXPECT_EQ(Await(Content::DownloadSize({"City"})), 0);
    EXPECT_EQ(AssetFiles::Read("race/pips.txt"), "pips!");
    EXPECT_THAT(AssetFiles::List("race/city"), ElementsAre("race/city/road.txt"));
    EXPECT_EQ(server.Requests(BundlePath(0)).size(), 1u);
    EXPECT_EQ(Await(Content::Load("KNG_face")).Bytes(), "face");
}

TEST_F(ContentTest, ProgressCountsBytesAcrossBundles) {
    // The body is hud and pips joined, just what the race bundle holds, so it is accepted once
    // released. Until then the download stands still between two bundles.
    server.On(BundlePath(1), {.body = "hudpips!", .fault = Fault::Hold});
    Serve();
    const auto download = Content::Download({"City"});
    EXPECT_EQ(download.Fraction(), 0);
    StepUntil([&] { return AssetFiles::Exists("race/city/road.txt") && !server.Requests(BundlePath(1)).empty(); },
              "the road and the next bundle");
    // The 4 bytes of the road have arrived out of 12.
    EXPECT_FLOAT_EQ(download.Fraction(), 4.0f / 12);
    server.ReleaseHeldReplies();
    Await(download);
    EXPECT_EQ(download.Fraction(), 1);
}

// Each attempt uses up one scripted reply: the first four fail at the catalogue, the next three at
// the bundle. The eighth try gets the real files and succeeds, so no failure may be remembered.
TEST_F(ContentTest, WhatArrivesDamagedFailsAndIsFetchedAgain) {
    const test::ScriptedReply catalogues[] = {
        {.status = 503}, {"<html>"}, {"{}"}, {R"({"bundles": [{"name": "parts", "sha256": "../../x"}]})"}};
    // The first has the right length but the wrong bytes, the second is too long, and the third
    // breaks off on the way.
    const test::ScriptedReply bundles[] = {{"fake"}, {"face and more"}, {.body = "face", .fault = Fault::CutShort}};
    for (const auto& reply : catalogues) server.On("/content/catalogue.json", reply);
    for (const auto& reply : bundles) server.On(BundlePath(2), reply);
    Serve();

    for (std::size_t attempt = 0; attempt < std::size(catalogues) + std::size(bundles); ++attempt) {
        EXPECT_THROW(Await(Content::Load("KNG_face")), ContentError) << attempt;
        EXPECT_FALSE(AssetFiles::Exists("parts/KNG_face.mesh"));
    }
    Await(Content::Download({"KNG_face"}));

    const std::string cache = Profile::CacheFolder() + "/content/";
    const std::string cached = cache + ListFiles(cache).at(0);
    // The word rust is as long as face, so only the hash gives it away; rusty is already betrayed
    // by its size.
    const std::pair<const char*, const char*> damages[] = {{"rust", "it does not match its hash"},
                                                           {"rusty", "it holds 5 bytes, not 4"}};
    for (const auto& [bytes, fault] : damages) {
        WriteFileAtomically(cached, bytes);
        Restart();
        const test::LogCapture log;
        // A damaged bundle counts as not downloaded, so its 4 bytes are due again. The load then
        // replaces it, and the warning is logged once although two calls need the bundle.
        EXPECT_EQ(Await(Content::DownloadSize({"KNG_face"})), 4);
        EXPECT_EQ(Await(Content::Load("KNG_face")).Bytes(), "face");
        EXPECT_EQ(log.Count(Format("The cached bundle 'parts' at {0} is damaged ({1})", cached, fault)), 1)
            << testing::PrintToString(log.Lines());
    }
}

TEST_F(ContentTest, KeysAndPathsAreOnlyLookedUp) {
    Serve();
    // Load takes exact keys only. A file path will not do, nor will a label, though Locate and
    // Download accept labels.
    for (const char* key : {"", "../catalogue.json", "parts/KNG_face.mesh", "ArenaScene"}) {
        EXPECT_THROW(Await(Content::Load(key)), ContentError) << key;
    }
    EXPECT_TRUE(AssetFiles::Exists("fonts/icons.json"));
    EXPECT_THROW(AssetFiles::Read("../served/catalogue.json"), AssetError);
}

TEST_F(ContentTest, ATemplateWithoutBundlesNeedsNoServer) {
    server.Stop();
    Content::Register("ErrorPopup", [](Object& root) { root.AddChild("Message"); });
    // The result is read without an Await, so this load must be complete as soon as it returns.
    EXPECT_EQ(Content::Load("ErrorPopup").Result().Instantiate()->Children().size(), 1u);
    // City does need bundles, so the same stopped server makes its download fail.
    EXPECT_THROW(Await(Content::Download({"City"})), ContentError);

    test::MountAllContent();
    EXPECT_EQ(Await(Content::DownloadSize({"InitialContent"})), 0);
}

}  // namespace
}  // namespace tandor
