#pragma once

#include <vector>

#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The triangles of an object's meshes, its children's included, inactive ones too.
int TriangleCount(const Object& object);

/// A polygon-count benchmark: spawns walking copies of a character beside the main one, and counts their triangles.
class Instanciator : public Component {
public:
    Template m_instance;
    /// The point that copies are placed around.
    Vec3 m_originalPosition;
    Ref<Object> m_main;
    Ref<ui::Label> m_polycountText;
    std::vector<Ref<Object>> m_objects;
    std::vector<Ref<gfx::MeshRenderer>> m_meshes;
    int polycount = 0;
    int meshPolygons = 0;

    void CreateObject();
    void DestroyObjects();
    void DestroyAll();

protected:
    void OnStart() override;

private:
    void ShowPolycount();
};

/// A load benchmark: spawns copies of an object, or of a light, at random around the origin and counts them.
class Spawner : public Component {
public:
    Template m_object;
    Template m_lightObject;
    Ref<ui::Label> m_polyText, m_lightText;
    int totalPolyCount = 4474;
    int lightCount = 0;

    void CreateAnother();
    void CreateLight();

private:
    /// The template's own count, made once.
    int TemplateTriangles();
    std::optional<int> _templateTriangles;
};

}  // namespace tandor
