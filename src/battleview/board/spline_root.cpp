/*
 * Turns the scene objects around the ring into timed nodes, and moves objects along them with
 * Hermite curves for position and squad for rotation. Initialize builds one ring for each
 * direction, and the path builders copy pooled nodes out of these. A segment needs a neighbour on
 * either side, so each path gets an extra node at both ends. The caller keeps the nodes, the index
 * and the time. Initialize must come before any request for a path, since an empty ring yields no
 * nodes.
 */
#include "battleview/board/spline_root.h"

#include <numbers>

#include "frame/log/debug.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uSplineRoot);

namespace {

// With these bounds the whole segment runs at a steady pace, and Eased returns its input
// unchanged.
constexpr Vector2 kNoEase{0, 1};
constexpr int kGuidePieces = 100;

/// The logarithm of a unit quaternion, and back.
Vector3 Log(Quaternion rotation) {
    // The result is the axis times half the turning angle: a quarter turn about y gives about (0,
    // 0.785, 0).
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    return Normalized(axis) * std::atan2(glm::length(axis), rotation.w);
}

Quaternion Exp(Vector3 logarithm) {
    const float angle = glm::length(logarithm);
    return Quaternion(std::cos(angle), Normalized(logarithm) * std::sin(angle));
}

// Gives the control rotation that smooths the passage through `at`. When the turns before and
// after are equal and about the same axis, the two logarithms cancel and the result is `at`
// itself.
Quaternion SquadIntermediate(Quaternion before, Quaternion at, Quaternion after) {
    const Quaternion inverse = glm::inverse(at);
    return at * Exp(-(Log(inverse * before) + Log(inverse * after)) / 4.0f);
}

/// Speeds up along a sine until `ease.x`, keeps its pace until `ease.y`, and slows down again.
float Eased(float t, Vector2 ease) {
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    // These are the distances covered in each phase at a steady speed of 1, and dividing by their
    // sum scales the total to 1. With an ease of (0.5, 1) they are about 0.318, 0.5 and 0, so t =
    // 0.5 gives 0.318 / 0.818, or about 0.39.
    const float in = ease.x / kQuarter, steady = ease.y - ease.x, out = (1 - ease.y) / kQuarter;
    float way = in + t - ease.x;
    // For t from 0 to 1, the strict comparisons here and below avoid dividing by zero when ease.x
    // is 0 or ease.y is 1.
    if (t < ease.x) way = in * (1 - std::cos(t / ease.x * kQuarter));
    if (t > ease.y) way = in + steady + out * std::sin((t - ease.y) / (1 - ease.y) * kQuarter);
    return way / (in + steady + out);
}

// Between nodes at 2 and 4 seconds, a time of 2.5 gives 0.25.
float ProgressOn(const uSplineRoot::NodeList& path, int index, float time) {
    return Clamp01((time - path[index]->Time) / (path[index + 1]->Time - path[index]->Time));
}

}  // namespace

void uSplineRoot::uSplineNode::Set(Vector3 p, Quaternion q, float t, Vector2 io) {
    Point = p;
    Rot = q;
    Time = t;
    EaseIO = io;
}

uSplineRoot::NodePtr uSplineRoot::CreateNode(Vector3 p, Quaternion q, float t, Vector2 io) {
    NodePtr node = mSplineNodePool.GetClassAtList();
    node->Set(p, q, t, io);
    return node;
}

// A path gets copies because it sets its own times and SetRotation may flip signs, neither of
// which may reach the shared ring.
uSplineRoot::NodePtr uSplineRoot::CopyRingNode(const NodeList& aRing, int aiIndex, float afTime) {
    NodePtr node = CreateNode(*aRing[RingIndex(aiIndex, static_cast<int>(aRing.size()))]);
    node->Time = afTime;
    return node;
}

void uSplineRoot::Initialize() {
    SetupSplineInterpolator(mTransArray, 1);
}

void uSplineRoot::SetupSplineInterpolator(const std::vector<Ref<SceneObject>>& aTransArray, float afDuration) {
    mSplineNodeList_CW.clear();
    mSplineNodeList_CCW.clear();
    const int count = static_cast<int>(aTransArray.size());
    for (int i = 0; i < count; ++i) {
        // Both rings keep the same index order and differ in facing, so a counter-clockwise path
        // walks its ring by falling index. With a duration of 1 and four points, the times are 0,
        // 0.25, 0.5 and 0.75.
        const auto nodeFacing = [&](int neighbour) {
            const Vector3 point = aTransArray[i]->Position();
            const Vector3 ahead = aTransArray[RingIndex(neighbour, count)]->Position() - point;
            return CreateNode(point, LookRotation(ahead, aTransArray[i]->Rotation() * kUp), afDuration / count * i,
                              kNoEase);
        };
        mSplineNodeList_CW.push_back(nodeFacing(i + 1));
        mSplineNodeList_CCW.push_back(nodeFacing(i - 1));
    }
}

std::vector<Ref<SceneObject>> uSplineRoot::GetChildTransforms() const {
    std::vector<Ref<SceneObject>> found = Object()->Children();
    // The list grows while it is walked, which is how deeper levels are reached. An index stays
    // valid when the vector reallocates, where an iterator would not.
    for (size_t i = 0; i < found.size(); ++i) std::ranges::copy(found[i]->Children(), std::back_inserter(found));
    // Names compare as text, so "10" comes before "2" unless the numbers are padded.
    std::ranges::sort(found, {}, [](const Ref<SceneObject>& each) -> const std::string& { return each->Name(); });
    return found;
}

void uSplineRoot::CreateSplineNode_CW(NodeList& aSplineNodeList, float afDuration, int aiStartIndex, int aiMoveCount) {
    CreateOpenPath(aSplineNodeList, afDuration, aiStartIndex, aiMoveCount, 1);
}

void uSplineRoot::CreateSplineNode_CCW(NodeList& aSplineNodeList, float afDuration, int aiStartIndex, int aiMoveCount) {
    CreateOpenPath(aSplineNodeList, afDuration, aiStartIndex, aiMoveCount, -1);
}

void uSplineRoot::CreateOpenPath(NodeList& aSplineNodeList, float afDuration, int aiStartIndex, int aiMoveCount,
                                 int aiStep) {
    const NodeList& ring = aiStep > 0 ? mSplineNodeList_CW : mSplineNodeList_CCW;
    if (ring.empty() || aiMoveCount <= 0) return;
    // A count of moves needs one more node than moves. Three moves in 1.5 seconds from index 22 of
    // 24 visit 22, 23, 0 and 1 at 0, 0.5, 1 and 1.5 seconds.
    for (int i = 0; i <= aiMoveCount; ++i)
        aSplineNodeList.push_back(CopyRingNode(ring, aiStartIndex + i * aiStep, afDuration / aiMoveCount * i));
    // The end nodes go in before the rotations are aligned, because GetSquad reads them too.
    SetNonAutoCloseMode(aSplineNodeList, aiStartIndex, aiMoveCount * aiStep);
    SetRotation(aSplineNodeList);
}

void uSplineRoot::SetNonAutoCloseMode(NodeList& aSplineNodeList, int aiStartIndex, int aiMoveCount) {
    const int step = aiMoveCount < 0 ? -1 : 1;
    const NodeList& ring = step > 0 ? mSplineNodeList_CW : mSplineNodeList_CCW;
    if (ring.empty()) return;
    // For that path of three moves from 22, the end nodes are copies of 21 and 2. Playback stays
    // between the inner nodes, so the times given to these two are not used.
    aSplineNodeList.insert(aSplineNodeList.begin(), CopyRingNode(ring, aiStartIndex - step, 0));
    aSplineNodeList.push_back(CopyRingNode(ring, aiStartIndex + aiMoveCount + step, ring.back()->Time));
}

void uSplineRoot::SetRotation(NodeList& aSplineNodeList) {
    for (size_t i = 1; i < aSplineNodeList.size(); ++i) {
        Quaternion& rotation = aSplineNodeList[i]->Rot;
        // A quaternion and its negative are the same rotation, but a negative dot product would
        // make the blend go the long way round. Going forward compares each node with a neighbour
        // that is already aligned.
        if (glm::dot(rotation, aSplineNodeList[i - 1]->Rot) < 0) rotation = -rotation;
    }
}

Vector3 uSplineRoot::GetHermiteInternal(const NodeList& aSplineNodeList, int aiIdxFirstPoint, float afTime) {
    const auto point = [&](int offset) { return aSplineNodeList[aiIdxFirstPoint + offset]->Point; };
    // Each tangent is half the span between a point's two neighbours, so adjoining segments share
    // it and meet without a kink. The index must have one node before it and two after it.
    const Vector3 leaving = 0.5f * (point(1) - point(-1)), arriving = 0.5f * (point(2) - point(0));
    const float t = afTime, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * point(0) + (3 * t2 - 2 * t3) * point(1) + (t3 - 2 * t2 + t) * leaving +
           (t3 - t2) * arriving;
}

Quaternion uSplineRoot::GetSquad(const NodeList& aSplineNodeList, int aiIdxFirstPoint, float afTime) {
    const auto rotation = [&](int offset) { return aSplineNodeList[aiIdxFirstPoint + offset]->Rot; };
    const Quaternion leaving = SquadIntermediate(rotation(-1), rotation(0), rotation(1));
    const Quaternion arriving = SquadIntermediate(rotation(0), rotation(1), rotation(2));
    // The outer weight is 0 at both ends and 0.5 halfway, so the control rotations bend the middle
    // while the nodes' own rotations are met exactly.
    return Slerp(Slerp(rotation(0), rotation(1), afTime), Slerp(leaving, arriving, afTime), 2 * afTime * (1 - afTime));
}

bool uSplineRoot::UpdateSpline(const Ref<SceneObject>& aTrans, bool abRotation, const NodeList& aSplineNodeList,
                               int& aiCurrIndex, float& afCurrTime) {
    afCurrTime += Time::Delta();
    // A call passes at most one node. After a very long frame, the clamped progress holds the
    // object at the end of the next segment until later calls catch up.
    if (afCurrTime >= aSplineNodeList[aiCurrIndex + 1]->Time) {
        const int last = static_cast<int>(aSplineNodeList.size()) - 2;
        if (aiCurrIndex + 1 >= last) {
            // The object is set on the last inner node, so it ends exactly there however far the
            // frame overshot. In a list of six nodes that is index 4.
            aTrans->SetPosition(aSplineNodeList[last]->Point);
            if (abRotation) aTrans->SetRotation(aSplineNodeList[last]->Rot);
            return false;
        }
        ++aiCurrIndex;
    }
    const float progress = ProgressOn(aSplineNodeList, aiCurrIndex, afCurrTime);
    aTrans->SetPosition(GetHermiteInternal(aSplineNodeList, aiCurrIndex, progress));
    if (abRotation) aTrans->SetRotation(GetSquad(aSplineNodeList, aiCurrIndex, progress));
    return true;
}

void uSplineRoot::CreateSplineNode(NodeList& aSplineNodeList, float afDuration, int aiStartIndex) {
    int index = aiStartIndex;
    // Times come from the ring's own order while points start at aiStartIndex, so they rise from 0
    // for any start. Multiplying by the duration relies on a ring set up with a duration of 1, as
    // Initialize does.
    for (const NodePtr& node : mSplineNodeList_CW)
        aSplineNodeList.push_back(CopyRingNode(mSplineNodeList_CW, index++, node->Time * afDuration));
    SetAutoCloseMode(aSplineNodeList, afDuration);
    SetRotation(aSplineNodeList);
}

void uSplineRoot::SetAutoCloseMode(NodeList& aSplineNodeList, float afJoiningPointTime) {
    if (aSplineNodeList.size() < 2) return;
    const Vector3 origin = aSplineNodeList.front()->Point;
    // Both directions are taken before the closing copy is added, because back() would then be the
    // first point again.
    const Vector3 ahead = aSplineNodeList[1]->Point - origin, behind = aSplineNodeList.back()->Point - origin;
    aSplineNodeList.push_back(CopyRingNode(aSplineNodeList, 0, afJoiningPointTime));

    const NodePtr before = CreateNode(*aSplineNodeList.front()), after = CreateNode(*aSplineNodeList.back());
    // The end nodes are placed so that the tangents at the joint point the same way on leaving and
    // arriving. If the next point is 2 away and the last one 3, `before` lies 2 towards the last
    // and `after` lies 3 towards the next.
    before->Point = origin + Normalized(behind) * glm::length(ahead);
    after->Point = origin + Normalized(ahead) * glm::length(behind);
    aSplineNodeList.insert(aSplineNodeList.begin(), before);
    aSplineNodeList.push_back(after);
}

Vector3 uSplineRoot::GetHermiteAtTime(const NodeList& aSplineNodeList, float afTimeParam) {
    const uSplineNode& last = *aSplineNodeList[aSplineNodeList.size() - 2];
    // This also bounds the search below, which needs a later node to stop at.
    if (afTimeParam >= last.Time) return last.Point;
    int index = 1;
    while (aSplineNodeList[index + 1]->Time <= afTimeParam) ++index;
    // Easing applies here, while UpdateSpline moves at the plain progress.
    const float progress = Eased(ProgressOn(aSplineNodeList, index, afTimeParam), aSplineNodeList[index]->EaseIO);
    return GetHermiteInternal(aSplineNodeList, index, progress);
}

void uSplineRoot::DrawGuide() {
    auto points = GetChildTransforms();
    if (points.size() < 2) return;
    // The stored points are replaced and both rings rebuilt, so paths made afterwards follow these
    // points too.
    mTransArray = std::move(points);
    Initialize();

    NodeList ring;
    CreateSplineNode(ring, 1, 0);
    Vector3 from = mTransArray.front()->Position();
    for (int piece = 1; piece <= kGuidePieces; ++piece) {
        const Vector3 to = GetHermiteAtTime(ring, static_cast<float>(piece) / kGuidePieces);
        // Each piece covers the same time, so a longer one means a higher speed: a length of 0.25
        // gives a red of 0.5.
        Debug::DrawLine(from, to, {2 * glm::distance(from, to), 0, 0, 1});
        from = to;
    }
    for (const NodePtr& node : ring) node->ClearReturn();
}
