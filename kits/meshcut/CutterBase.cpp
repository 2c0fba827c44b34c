#include "kits/meshcut/CutterBase.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kits/meshcut/CutWorkers.h"

namespace kit {

/// A cut on its way: everything the slicing reads is owned here, so a worker never
/// touches a scene object; `done` publishes the result to the main thread.
struct CutterBase::Job {
  CutInfo info;
  eng::MeshPtr mesh;
  eng::Vec3 localPoint, localNormal;
  bool cap = true;
  CutCallback cutCallback;
  CreatedCallback createdCallback;
  SliceResult result;
  std::atomic<bool> done{false};

  void Slice() { result = SliceMesh(*mesh, localPoint, localNormal, cap); }
};

CutterBase::CutterBase() = default;

CutterBase::CutterBase(const CutterBase& other)
    : Component(other),
      separationDistance(other.separationDistance),
      removeCutTargets(other.removeCutTargets),
      useWorkers(other.useWorkers),
      workerCount(other.workerCount),
      vertexThreshold(other.vertexThreshold),
      capMaterial(other.capMaterial),
      dropPieces(other.dropPieces),
      dropSpeed(other.dropSpeed),
      dropLayer(other.dropLayer) {}

CutterBase::~CutterBase() {
  // Joined before the jobs go: a worker may still be writing into one.
  workers.reset();
}

eng::Vec3 CutterBase::PartingDirection(eng::Vec3 offCut) {
  const eng::Vec3 n = eng::Normalize(offCut);
  eng::Vec3 slide = eng::Vectors::Right - n * glm::dot(eng::Vectors::Right, n);
  if (glm::length(slide) < 0.3f) slide = eng::Vectors::Forward - n * glm::dot(eng::Vectors::Forward, n);
  // The two sides' normals are opposite, and so are their slides.
  const float sign = glm::dot(n, eng::Vec3(1, 1, 1)) < 0 ? -0.6f : 0.6f;
  return eng::Normalize(n + eng::Normalize(slide) * sign);
}

eng::Vec3 CutterBase::PlaneNormal(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c) {
  return eng::Normalize(glm::cross(b - a, c - a));
}

std::vector<CutTarget*> CutterBase::ActiveSceneTargets() {
  std::vector<CutTarget*> out;
  if (!eng::World::HasCurrent()) return out;
  eng::World& world = eng::World::Current();
  const eng::Scene* scene = world.ActiveScene();
  if (!scene) return out;
  for (eng::SceneObject* root : world.RootObjects(scene->id)) {
    if (!root->IsAlive() || !root->activeInHierarchy()) continue;
    for (CutTarget* target : root->GetComponentsInChildren<CutTarget>()) out.push_back(target);
  }
  return out;
}

bool CutterBase::Cut(CutTarget* target, eng::Vec3 worldPoint, eng::Vec3 worldNormal, CutCallback cutCallback,
                     CreatedCallback createdCallback, void* userData) {
  if (!target || !target->IsAlive()) {
    eng::Log::Warning("CutterBase::Cut: no target");
    return false;
  }
  eng::SceneObject& object = *target->gameObject();
  const eng::Vec3 normal = eng::Normalize(worldNormal);
  // Drag inputs ask with the plane of a tap too: a plane of no direction is nothing to cut.
  if (normal == eng::Vectors::Zero || target->pending) return false;
  auto job = std::make_shared<Job>();
  job->mesh = target->SnapshotMesh();
  if (!job->mesh) {
    eng::Log::Warning("CutterBase::Cut: no mesh to cut, " + object.name);
    return false;
  }
  eng::Transform& t = *object.transform();
  if (target->Skinned()) {
    // A bake is in the object's space without its scale.
    const eng::Quat toLocal = glm::inverse(t.rotation());
    job->localPoint = toLocal * (worldPoint - t.position());
    job->localNormal = toLocal * normal;
  } else {
    // Normals go into a scaled space by the transpose of the local-to-world matrix.
    job->localPoint = t.InverseTransformPoint(worldPoint);
    job->localNormal = eng::Normalize(glm::transpose(glm::mat3(t.LocalToWorld())) * normal);
  }
  job->info = {target, worldPoint, normal, userData, nextId++};
  job->cap = target->capCut;
  job->cutCallback = std::move(cutCallback);
  job->createdCallback = std::move(createdCallback);

  if (!useWorkers) {
    job->Slice();
    Deliver(*job);
    return true;
  }
  if (!workers) workers = std::make_unique<CutWorkers>(workerCount);
  target->pending = true;
  pending.push_back(job);
  workers->Post([job] {
    job->Slice();
    job->done.store(true, std::memory_order_release);
  });
  return true;
}

void CutterBase::OnFrame() {
  while (!pending.empty() && pending.front()->done.load(std::memory_order_acquire)) {
    std::shared_ptr<Job> job = std::move(pending.front());
    pending.pop_front();
    Deliver(*job);
  }
}

void CutterBase::Deliver(Job& job) {
  CutTarget* target = job.info.target.Get();
  // A target that went while its cut was on a worker leaves nothing to cut.
  if (!target) return;
  target->pending = false;
  if (job.cutCallback) job.cutCallback(job.info, job.result);
  if (!job.result.crossed() || !job.info.target) return;
  CreatedData data = CreatePieces(job.info, job.result);
  if (job.createdCallback && !data.createdObjects.empty()) job.createdCallback(job.info, data);
}

namespace {

std::vector<eng::MaterialPtr> PieceMaterials(const eng::SceneObject& source, const eng::Mesh& piece,
                                             int sourceSubMeshes, const eng::MaterialPtr& capMaterial) {
  std::vector<eng::MaterialPtr> materials;
  if (auto* r = source.GetComponent<eng::Renderer>()) materials = r->materials;
  const eng::MaterialPtr first = materials.empty() ? nullptr : materials.front();
  // The renderer draws missing slots with the last material: pad, so the cap slot is the cap's.
  if (!materials.empty()) materials.resize(size_t(sourceSubMeshes), materials.back());
  if (piece.subMeshCount() > sourceSubMeshes) materials.push_back(capMaterial ? capMaterial : first);
  return materials;
}

}  // namespace

CreatedData CutterBase::CreatePieces(const CutInfo& info, const SliceResult& result) {
  CreatedData data;
  CutTarget* target = info.target.Get();
  eng::SceneObject& source = *target->gameObject();
  eng::Transform& from = *source.transform();
  const bool skinned = target->Skinned();
  // Both pieces list the source's sub-meshes, then the cap's when the target is capped.
  const int sourceSubMeshes = result.pieces[0]->subMeshCount() - (target->capCut ? 1 : 0);
  const eng::Collider* collider = source.GetComponent<eng::Collider>();
  const eng::Rigidbody* body = source.GetComponent<eng::Rigidbody>();
  // The side of the cut the anchor is on: 1 the normal's.
  const eng::Vec3 anchorWorld = from.TransformPoint(target->anchor);
  const int anchorSide = glm::dot(anchorWorld - info.worldPoint, info.worldNormal) > 0 ? 1 : 0;
  // What holds an anchored target (its parent, else the anchor): dropped pieces fly away from it.
  std::optional<eng::Vec3> holder;
  if (target->anchored) holder = from.parent() ? from.parent()->position() : anchorWorld;

  for (int side = 0; side < 2; ++side) {
    const eng::MeshPtr& mesh = result.pieces[size_t(side)];
    if (int(mesh->vertices.size()) < vertexThreshold) continue;
    eng::SceneObject* piece = eng::CreateObject(source.name + (side == 0 ? "_Lower" : "_Upper"));
    piece->tag = source.tag;
    piece->layer = source.layer;
    eng::Transform& to = *piece->transform();
    to.SetParent(from.parent(), false);
    if (skinned) {
      // The bake has the object's pose but not its scale.
      to.SetPositionAndRotation(from.position(), from.rotation());
      const eng::Vec3 parentScale = from.parent() ? from.parent()->lossyScale() : eng::Vectors::One;
      to.SetLocalScale(eng::Vectors::One / parentScale);
    } else {
      to.SetLocalPosition(from.localPosition());
      to.SetLocalRotation(from.localRotation());
      to.SetLocalScale(from.localScale());
    }
    const bool held = target->anchored && side == anchorSide;
    const bool drops = dropPieces && !held;
    piece->AddComponent<eng::MeshFilter>(mesh);
    piece->AddComponent<eng::MeshRenderer>()->materials = PieceMaterials(source, *mesh, sourceSubMeshes, capMaterial);
    if (drops) {
      Drop(*piece, mesh, holder, info.worldNormal * (side == 0 ? -1.0f : 1.0f), body ? body->mass() : 0.05f);
    } else {
      if (collider) piece->AddComponent<eng::MeshCollider>(mesh, true)->SetTrigger(collider->isTrigger());
      if (body) {
        auto* copy = piece->AddComponent<eng::Rigidbody>();
        copy->SetMass(body->mass());
        copy->SetUseGravity(body->useGravity());
        copy->SetKinematic(body->isKinematic());
      }
    }
    auto* pieceTarget = piece->AddComponent<CutTarget>();
    pieceTarget->separateOnCut = target->separateOnCut;
    pieceTarget->capCut = target->capCut;
    pieceTarget->isCutting = target->isCutting;
    pieceTarget->anchored = held;
    pieceTarget->anchor = target->anchor;
    data.createdObjects.emplace_back(piece);
    data.createdTargets.emplace_back(pieceTarget);
    data.sides.push_back(side);
  }
  if (removeCutTargets) {
    eng::Destroy(&source);
  } else {
    source.SetActive(false);
  }
  return data;
}

void CutterBase::Drop(eng::SceneObject& piece, const eng::MeshPtr& mesh, std::optional<eng::Vec3> holder,
                      eng::Vec3 offCut, float mass) const {
  eng::Transform& t = *piece.transform();
  // Bodies turn round their object's origin: move it to the piece's middle.
  const eng::Vec3 middle = (mesh->BoundsMin() + mesh->BoundsMax()) * 0.5f;
  for (eng::Vec3& v : mesh->vertices) v -= middle;
  t.SetPosition(t.TransformPoint(middle));
  t.SetParent(nullptr, true);
  if (dropLayer >= 0) piece.layer = dropLayer;
  piece.AddComponent<eng::MeshCollider>(mesh, true);
  auto* body = piece.AddComponent<eng::Rigidbody>();
  body->SetMass(mass);
  // Held pieces are dropped off the cut and, level with the floor, away from what holds the rest.
  if (holder) {
    const eng::Vec3 out = t.position() - *holder;
    body->SetVelocity(eng::Normalize(offCut + eng::Normalize(eng::Vec3(out.x, 0, out.z))) * dropSpeed);
  } else {
    body->SetVelocity(PartingDirection(offCut) * dropSpeed);
  }
}

void CutterBase::SeparatePieces(const CutInfo& info, const CreatedData& data, float distance) {
  for (size_t i = 0; i < data.createdObjects.size(); ++i) {
    eng::SceneObject* piece = data.createdObjects[i].Get();
    CutTarget* target = i < data.createdTargets.size() ? data.createdTargets[i].Get() : nullptr;
    if (!piece || !target || !target->separateOnCut) continue;
    const float sign = i < data.sides.size() && data.sides[i] == 0 ? -1.0f : 1.0f;
    eng::Transform& t = *piece->transform();
    t.SetPosition(t.position() + info.worldNormal * (sign * distance));
  }
}

}  // namespace kit
