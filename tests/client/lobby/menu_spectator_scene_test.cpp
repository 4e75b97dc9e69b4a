/*
 * Builds the spectator's menu scene and checks when its databases object is active. It starts
 * active unless initial content exists and has not finished, and a scene that was built too early
 * is woken when the content finishes. Each call of the helper builds another scene and points the
 * shared field at the newest one.
 */
#include "client/lobby/spectator/menu_spectator_scene.h"

#include "client/app/settings/post_processing_manager.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "tests/support/client_test.h"
#include "tests/support/initial_content.h"

namespace tandor::test {
namespace {

class MenuSpectatorScene : public ClientTest {
protected:
    bool DatabasesActive() {
        // Asleep, so that its views ask for no services.
        const Ref<Object> holder = Object::Create("Holder");
        holder->SetActive(false);
        Object& scene = *holder->AddChild("MenuSpectator");
        // The databases' own active flag is read below, so it tells what the scene decided even
        // though the holder above it is asleep.
        BuildMenuSpectatorScene(scene);
        databases = scene.Find("Databases");
        return databases->IsActiveSelf();
    }

    Ref<Object> databases;
};

TEST_F(MenuSpectatorScene, TheDatabasesWaitOnlyForInitialContentThatIsStillOnItsWay) {
    EXPECT_TRUE(DatabasesActive());
    // The watched race takes its pictures, materials and effects from them.
    EXPECT_TRUE(databases->GetInChildren<SpriteDatabaseManager>(Search::All));
    EXPECT_TRUE(databases->GetInChildren<UIMaterialDatabaseManager>(Search::All));
    EXPECT_TRUE(databases->GetInChildren<PostProcessingManager>(Search::All));

    const Ref<InitialContent> content = Object::Create("Content")->Add<InitialContent>();
    EXPECT_FALSE(DatabasesActive());
    content->Finish();
    // This is still the scene built before Finish, so it was switched on by the content. The next
    // line builds a fresh one, which must start active.
    EXPECT_TRUE(databases->IsActiveSelf());
    EXPECT_TRUE(DatabasesActive());
}

}  // namespace
}  // namespace tandor::test
