/*
 * Runs two load tests and keeps their triangle totals up to date as objects are added or removed.
 * The first test counts a main character at start, then adds walking copies of it, each addition
 * or removal adjusting the same running total and the label. The second drops copies of a template
 * or a light at random points and adds the template's cached count for each copy. Counts come from
 * the mesh index data, so they show what is in the scene, not what is drawn in a frame.
 */
#include "client/devtools/tools/benchmarks.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/engine/animation/animator.h"

namespace tandor {
namespace {

int Triangles(const gfx::MeshRenderer& renderer) {
    // Three indices make one triangle, so 36 indices count as 12.
    return static_cast<int>(renderer.mesh.Indices().size() / 3);
}

/// A uniformly random point inside the sphere of radius 5 about the origin.
Vec3 InsideSphere() {
    // Draws from the cube around the unit sphere and throws away points outside it, which keeps
    // the density even. About half of the draws pass: (0.5, 0.5, 0.5) has length 0.87 and becomes
    // (2.5, 2.5, 2.5), while (0.9, 0.9, 0) has length 1.27 and is drawn again.
    while (true) {
        const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (glm::length(point) <= 1) return point * 5.f;
    }
}

bool IsWithin(const gfx::MeshRenderer& mesh, const Object& root) {
    // The climb starts at the mesh's own object, so a mesh sitting directly on the root counts as
    // within it.
    for (Ref<Object> at = &mesh.GetObject(); at; at = at->Parent()) {
        if (at.Get() == &root) return true;
    }
    return false;
}

}  // namespace

int TriangleCount(const Object& object) {
    int count = 0;
    for (const auto& renderer : object.GetAllInChildren<gfx::MeshRenderer>(Search::All)) count += Triangles(*renderer);
    return count;
}

void Instanciator::OnStart() {
    // The character's parts ride on its bones, rigid or skinned alike, so every mesh of it counts.
    for (const auto& mesh : m_main->GetAllInChildren<gfx::MeshRenderer>(Search::All)) {
        m_meshes.push_back(mesh);
        polycount += Triangles(*mesh);
        // Logs the running total after this mesh, not the mesh's own count.
        Log::Info("{0} Polycount : {1}", mesh->GetObject().name, polycount);
    }
    // Keeps the main character's count alone; later spawns change only `polycount`.
    meshPolygons = polycount;
    Log::Info(" number of meshes : {0}", m_meshes.size());
    ShowPolycount();
}

void Instanciator::CreateObject() {
    const Ref<Object> copy = Object::Create("Instance", m_instance);
    copy->transform.localPosition = m_originalPosition + Vec3{Random::Range(-5.f, 5.f), 0, Random::Range(-5.f, 2.f)};
    m_objects.push_back(copy);
    if (const auto animator = copy->GetInChildren<Animator>()) animator->Play("Walk");
    for (const auto& mesh : copy->GetAllInChildren<gfx::MeshRenderer>(Search::All)) {
        m_meshes.push_back(mesh);
        polycount += Triangles(*mesh);
    }
    ShowPolycount();
}

void Instanciator::DestroyObjects() {
    if (m_objects.empty()) return;
    const Ref<Object> last = m_objects.back();
    m_objects.pop_back();
    // The count and the mesh filter both need the copy's hierarchy, so they come before Destroy.
    polycount -= TriangleCount(*last);
    // The null test must stay first, because IsWithin takes a dereferenced mesh. Empty references
    // are dropped in the same pass.
    std::erase_if(m_meshes, [&last](const Ref<gfx::MeshRenderer>& mesh) { return !mesh || IsWithin(*mesh, *last); });
    last->Destroy();
    ShowPolycount();
}

void Instanciator::DestroyAll() {
    for (const Ref<Object>& copy : m_objects) {
        if (copy) copy->Destroy();
    }
    polycount = TriangleCount(*m_main);
    ShowPolycount();
    m_objects.clear();
    m_meshes.clear();
}

void Instanciator::ShowPolycount() {
    if (m_polycountText) m_polycountText->SetText(Format("Polycount : {0}", polycount));
}

int Spawner::TemplateTriangles() {
    // The optional tells "not counted yet" from a real count of zero, so a template without meshes
    // is also probed just once.
    if (!_templateTriangles) {
        // Built once, out of sight, only to be counted.
        const Ref<Object> probe = Object::Create("Probe", m_object);
        _templateTriangles = TriangleCount(*probe);
        probe->Destroy();
    }
    return *_templateTriangles;
}

void Spawner::CreateAnother() {
    Object::Create("Spawned", m_object)->transform.localPosition = InsideSphere();
    totalPolyCount += TemplateTriangles();
    if (m_polyText) m_polyText->SetText(Format("{0}", totalPolyCount));
}

void Spawner::CreateLight() {
    Object::Create("Light", m_lightObject)->transform.localPosition = InsideSphere();
    ++lightCount;
    if (m_lightText) m_lightText->SetText(Format("{0}", lightCount));
}

}  // namespace tandor
