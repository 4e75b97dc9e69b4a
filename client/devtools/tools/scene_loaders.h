#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/task.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// Loads a scene by name from a button, in place of the open ones.
class TestSceneLoader : public Component {
public:
    /// The scenes that it knows, by name.
    std::vector<std::pair<std::string, Template>> scenes;

    void LoadScene(const std::string& name);
};

/// Loads downloadable scenes beside itself through the content system, with a progress bar while they download, and
/// puts each in place of the one loaded before.
class Loader : public Component {
public:
    /// The content keys of "Title", "Stage1" and "Stage2".
    std::vector<std::string> scene;
    std::string sceneAssetReference;
    /// The scene loaded last; empty for none.
    std::string previousScene;
    bool unload = false;
    Ref<Object> loaderCanvas;
    Ref<ui::Shape> downloadSlider;
    Ref<ui::Label> downloadPercentText;
    Ref<gfx::Camera> loaderSceneCamera;

    void LoadScene(const std::string& sceneName);

protected:
    void OnStart() override;

private:
    Routine LoadRoutine(std::string sceneName);
    Task<> LoadAndReport(std::string key);
    void OnSceneLoaded(bool succeeded, const std::string& key);
    void OnSceneUnloaded();
    std::optional<std::string> ReferenceOf(const std::string& sceneName) const;
};

}  // namespace tandor
