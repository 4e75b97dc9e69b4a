/*
 * Switches between scenes in two ways: by building a registered test scene, or by downloading a
 * scene's content and adding it to the running loader scene. In the second, LoadScene starts the
 * unload of the previous scene and a per-frame routine that shows download progress, then
 * LoadAndReport activates the content and passes the outcome to OnSceneLoaded. `unload` and
 * `previousScene` record what there is to unload next time.
 */
#include "client/devtools/tools/scene_loaders.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/content/content.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {

void TestSceneLoader::LoadScene(const std::string& name) {
    for (const auto& [known, build] : scenes) {
        if (known == name) {
            Scenes::Load(name, build);
            return;
        }
    }
    Log::Warning("There is no test scene {0}", name);
}

void Loader::OnStart() {
    // Kept so that it can be switched off while a loaded scene is shown and on again after the
    // unload.
    loaderSceneCamera = gfx::Camera::Main();
    if (Scenes::ActiveName() == "Loader") LoadScene("Title");
}

std::optional<std::string> Loader::ReferenceOf(const std::string& sceneName) const {
    const char* names[] = {"Title", "Stage1", "Stage2"};
    // Names and references pair up by position, and the loop stops at the shorter list: with two
    // references, "Stage2" is not found.
    for (std::size_t i = 0; i < std::size(names) && i < scene.size(); ++i) {
        if (sceneName == names[i]) return scene[i];
    }
    return std::nullopt;
}

void Loader::LoadScene(const std::string& sceneName) {
    if (unload && !previousScene.empty()) {
        const Ref<Loader> self = this;
        // The lambda captures nothing on purpose. Its arguments are copied into the coroutine's
        // frame, whereas captures would die with the temporary lambda at the first wait.
        [](Ref<Loader> loader, std::string name) -> Task<> {
            co_await Scenes::Unload(name);
            if (loader) loader->OnSceneUnloaded();
        }(self, previousScene);
    }
    StartRoutine(LoadRoutine(sceneName));
}

Routine Loader::LoadRoutine(std::string sceneName) {
    const auto reference = ReferenceOf(sceneName);
    if (!reference) {
        Log::Warning("The loader has no scene {0}", sceneName);
        co_return;
    }
    sceneAssetReference = *reference;
    // The size is not shown; asking for it fetches the catalogue that the download needs.
    try {
        co_await Content::DownloadSize({sceneAssetReference});
    } catch (const ContentError& error) {
        Log::Warning("The size of {0} is not known: {1}", sceneAssetReference, error.what());
    }

    ContentOperation<> download = Content::Download({sceneAssetReference});
    // Content that is already at least 95% present does not bring up the progress canvas.
    if (download.Fraction() < 0.95f && loaderCanvas) loaderCanvas->SetActive(true);
    while (!download.IsDone()) {
        const float progress = download.Fraction();
        if (downloadSlider) downloadSlider->fillAmount = progress;
        if (downloadPercentText) downloadPercentText->SetText(Format("{0:00.0}%", progress * 100));
        co_await NextFrame();
    }
    // A failed download still goes on to the load, which then says what is missing.
    LoadAndReport(sceneAssetReference);
}

// The key is a copy, because another LoadScene may change `sceneAssetReference` while this one
// waits.
Task<> Loader::LoadAndReport(std::string key) {
    const Ref<Loader> self = this;
    bool succeeded = false;
    try {
        const LoadedContent loaded = co_await Content::Load(key);
        co_await loaded.ActivateScene(SceneMode::Additive);
        succeeded = true;
    } catch (const std::exception& error) {
        Log::Warning("{0}: {1}", key, error.what());
    }
    // Success and failure both report here, unless the loader was destroyed during the waits.
    if (self) OnSceneLoaded(succeeded, key);
}

void Loader::OnSceneLoaded(bool succeeded, const std::string& key) {
    if (!succeeded) {
        Log::Error("失敗");
        return;
    }
    // Stores the content key, not the name given to LoadScene; this is what the next unload is
    // asked for.
    previousScene = key;
    unload = true;
    if (loaderCanvas) loaderCanvas->SetActive(false);
    if (loaderSceneCamera) loaderSceneCamera->SetEnabled(false);
}

void Loader::OnSceneUnloaded() {
    unload = false;
    previousScene.clear();
    if (loaderSceneCamera) loaderSceneCamera->SetEnabled(true);
}

}  // namespace tandor
