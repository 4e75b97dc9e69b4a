/*
 * Follows a texture from a web address or a reserved id to its handle, through shared downloads,
 * the image cache and the sprite database. The fixture serves one picture of 3 by 2 pixels, and
 * counting the server's requests tells a download from a cached or shared texture. The last test
 * searches a sprite database built by hand.
 */
#include "client/app/images/image_cache_service.h"
#include "client/content/avatars/avatar_download_manager.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "tests/support/client_test.h"
#include "tests/support/content.h"

namespace tandor::test {
namespace {

class Images : public ClientTest {
protected:
    Images() { server.On("/mask", {gfx::Picture(3, 2).EncodePng()}); }

    AvatarDownloadManager::TextureHandle Load(const std::string& address) {
        return Await(AvatarDownloadManager::LoadTextureWithReference(address));
    }

    std::string url = server.Url("/mask");
};

TEST_F(Images, OverlappingLoadsShareOneTextureUntilTheLastHandleGoes) {
    // This load is not awaited yet, so the next one starts while it is still under way.
    std::optional overlapping = AvatarDownloadManager::LoadTextureWithReference(url);
    auto first = Load(url);
    auto second = Await(*overlapping);
    // Dropping the task leaves first and second as the two handles that the test still holds.
    overlapping.reset();
    EXPECT_EQ(first.Texture().Width(), 3);
    EXPECT_EQ(first.Texture(), second.Texture());
    EXPECT_EQ(server.Requests().size(), 1u);

    first.Dispose();
    // Disposing of the same handle twice must count once, or the texture would be unloaded while
    // second still uses it.
    first.Dispose();
    EXPECT_EQ(log.Count("Unloading texture"), 0);
    second.Dispose();
    EXPECT_EQ(log.Count("Unloading texture"), 1);
}

TEST_F(Images, ALaterRunUsesTheCacheUnlessItIsDamaged) {
    Load(url);
    // The second run has to find the picture in the cache, which the unchanged request count
    // confirms.
    Restart();
    EXPECT_TRUE(Load(url));
    EXPECT_EQ(server.Requests().size(), 1u);

    // The damaged file takes the cached picture's name, so the load has to notice the bad content
    // and download again.
    WriteFileAtomically(ImageCacheService::GetFilename(url), "torn");
    EXPECT_TRUE(Load(url));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Images, AFailureGivesNoHandleAndLeavesNothingBehind) {
    server.On("/text", {"no picture"});
    // The four cases are an unknown path, a body that is no picture, an address that is not a web
    // address, and an empty one.
    for (const std::string& bad :
         {server.Url("/missing"), server.Url("/text"), std::string("file:///etc/passwd"), {}}) {
        EXPECT_FALSE(Load(bad)) << bad;
        EXPECT_FALSE(ImageCacheService::HasTexture(bad));
    }
}

TEST_F(Images, ReservedIdsComeFromTheFirstSpriteDatabase) {
    MountAllContent();
    const auto sprites = Object::Create("First")->Add<SpriteDatabaseManager>();
    const auto second = Object::Create("Second")->Add<SpriteDatabaseManager>();
    Step();
    EXPECT_FALSE(second);

    for (const char* id : {"white_mask", "drivon-pim"}) {
        EXPECT_TRUE(sprites->GetTextureById(id));
        EXPECT_EQ(Load(id).Texture(), sprites->GetTextureById(id));
        EXPECT_TRUE(Await(AvatarDownloadManager::LoadTexture(id)).IsLocalAsset) << id;
        // Looking the id up again after the loads shows that their end did not take the texture
        // from the database.
        EXPECT_TRUE(sprites->GetTextureById(id)) << id;
    }
    const auto downloaded = Await(AvatarDownloadManager::LoadTexture(url));
    EXPECT_TRUE(downloaded.Success);
    EXPECT_FALSE(downloaded.IsLocalAsset);

    const SpriteDatabase shipped = SpriteDatabase::FromAssets();
    EXPECT_TRUE(shipped.GetSpriteInCollection("Phantom", "Login"));
    EXPECT_TRUE(shipped.GetSpriteInCollection("Damage", "Effects"));
    EXPECT_EQ(log.Count("There no item in SpriteDatabase"), 0);
}

TEST_F(Images, ASpriteLookupPrefersItsCollectionAndThenTheFirst) {
    const auto early = ui::Sprite::FromIcon("rocket");
    const auto late = ui::Sprite::FromIcon("heart");
    const SpriteDatabase database{{{"Empty", {}}, {"Early", {{"id", early}}}, {"Late", {{"id", late}}}}};

    EXPECT_EQ(database.GetSprite("id"), early);
    EXPECT_EQ(database.GetSpriteInCollection("id", "Late"), late);
    // An unknown collection is no failure: the search falls back to the first collection that
    // holds the id, which is Early, since Empty has nothing.
    EXPECT_EQ(database.GetSpriteInCollection("id", "Nowhere"), early);
    EXPECT_FALSE(database.GetSprite("ID"));
    EXPECT_EQ(log.Count("There no item in SpriteDatabase with id"), 2);
}

}  // namespace
}  // namespace tandor::test
