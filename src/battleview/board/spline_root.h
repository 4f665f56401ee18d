// Smooth paths through the points that lie along the ring of cells.
#pragma once

#include "frame/class_pool.h"
#include "platform/scene/component.h"

/// The place on a ring of `count`, also for a negative index. 0 on an empty ring.
constexpr int RingIndex(int index, int count) {
    return count > 0 ? (index % count + count) % count : 0;
}

class uSplineRoot : public Component {
public:
    struct uSplineNode : uClassPoolParent<uSplineNode> {
        void Set(Vector3 p, Quaternion q, float t, Vector2 io);
        void Set(const uSplineNode& o) { Set(o.Point, o.Rot, o.Time, o.EaseIO); }
        void ClearReturn() override { ReturnClassPool(); }

        Vector3 Point = kZero;
        Quaternion Rot = kNoRotation;
        /// Seconds from the start of the path.
        float Time = 0;
        /// The fractions of a segment at which easing in ends and easing out begins.
        Vector2 EaseIO{0, 1};
    };
    using NodePtr = std::shared_ptr<uSplineNode>;
    /// A path. Its first and last nodes only shape the ends of the curve.
    using NodeList = std::vector<NodePtr>;

    void Initialize();
    void Clear() { mSplineNodePool.Clear(); }
    void SetupSplineInterpolator(const std::vector<Ref<SceneObject>>& aTransArray, float afDuration);
    /// Everything below the root, sorted by name.
    std::vector<Ref<SceneObject>> GetChildTransforms() const;

    // Open paths. The caller gives the nodes back. A spline without points adds none.
    void CreateSplineNode_CW(NodeList& aSplineNodeList, float afDuration, int aiStartIndex, int aiMoveCount);
    void CreateSplineNode_CCW(NodeList& aSplineNodeList, float afDuration, int aiStartIndex, int aiMoveCount);
    /// Adds the end nodes. A negative count runs counter-clockwise.
    void SetNonAutoCloseMode(NodeList& aSplineNodeList, int aiStartIndex, int aiMoveCount);
    /// Moves the object on by one frame, from index 1 and time 0. False at the path's end.
    static bool UpdateSpline(const Ref<SceneObject>& aTrans, bool abRotation, const NodeList& aSplineNodeList,
                             int& aiCurrIndex, float& afCurrTime);

    // The closed ring
    void CreateSplineNode(NodeList& aSplineNodeList, float afDuration, int aiStartIndex);
    void SetAutoCloseMode(NodeList& aSplineNodeList, float afJoiningPointTime);
    static Vector3 GetHermiteAtTime(const NodeList& aSplineNodeList, float afTimeParam);
    /// For whoever lays out a stage: shows the ring in debug lines for this frame, redder where it runs faster.
    void DrawGuide();

    static Vector3 GetHermiteInternal(const NodeList& aSplineNodeList, int aiIdxFirstPoint, float afTime);
    static Quaternion GetSquad(const NodeList& aSplineNodeList, int aiIdxFirstPoint, float afTime);
    /// Makes neighbouring rotations take the short way.
    static void SetRotation(NodeList& aSplineNodeList);

    NodePtr CreateNode(Vector3 p, Quaternion q, float t, Vector2 io);
    NodePtr CreateNode(const uSplineNode& o) { return CreateNode(o.Point, o.Rot, o.Time, o.EaseIO); }

private:
    void CreateOpenPath(NodeList& aSplineNodeList, float afDuration, int aiStartIndex, int aiMoveCount, int aiStep);
    NodePtr CopyRingNode(const NodeList& aRing, int aiIndex, float afTime);

    /// Clockwise.
    std::vector<Ref<SceneObject>> mTransArray;
    uMGRClassPool<uSplineNode> mSplineNodePool;
    NodeList mSplineNodeList_CW, mSplineNodeList_CCW;

    FIELDS(mTransArray);
};
