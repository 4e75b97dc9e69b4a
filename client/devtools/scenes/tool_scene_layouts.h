#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

// The developer's sample and benchmark scenes, which `--scene NAME` starts (client/startup/tool_scenes.cpp).

void BuildPolycountScene(Object& scene);
void BuildLoadBenchmarkScene(Object& scene);
void BuildLineFollowScene(Object& scene);
void BuildLoaderScene(Object& scene);
void BuildPathScene(Object& scene);
void BuildDebugConsoleDemoScene(Object& scene);

}  // namespace tandor
