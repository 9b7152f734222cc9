#pragma once

#include "platform/editor/ZOLPathElementAgent.h"
#include "platform/geometry/ZOLBody.h"

#include <optional>

/// What a remote acquisition has found under the pointer, in the part's coordinates.
class ZOLStAutoDetectionOper
{
public:
    bool HasSolution() const { return _OnTheFlyBody || _ReferenceBody; }
    const ZOLMathPoint& GetPosition() const { return _Position; }
    /// A point that was made for the position; it belongs to this result. Null at a vertex of the element.
    ZOLBody* GetOnTheFlyBody() const { return _OnTheFlyBody.Get(); }
    /// That vertex, or null.
    ZOLBody* GetReferenceBody() const { return _ReferenceBody.Get(); }

private:
    friend class ZOLStRemoteAcqu;

    ZOLMathPoint _Position;
    ZOLBody_var _OnTheFlyBody;
    ZOLBody_var _ReferenceBody;
};

/// Finds the exact place of an element that the user points at, where a pick only knows the facet.
class ZOL_API ZOLStRemoteAcqu : public ZOLPathElementAgent
{
    ZOL_DECLARE_CLASS(ZOLStRemoteAcqu);

    /// The cells on which a place may be found.
    static constexpr unsigned kVertices = 2, kEdges = 4, kFaces = 8;
    /// The only activity of the stand-in: the place follows the pointer, and snaps to nothing else.
    static constexpr unsigned kFollowPointer = 2306;

    /// The stand-in has no use for the first and the last argument.
    ZOLStRemoteAcqu(ZOLGeoFactory* factory, const ZOLString& name, int mode);

    void SetAuthorizedDimension(unsigned cells) { _Authorized = cells; }
    /// Whatever they are given, the activity stays `kFollowPointer`.
    void SetActivityOnResult(unsigned) {}
    void SetActivityOnSpace(unsigned) {}

    /// Null until a place has been looked for.
    const ZOLStAutoDetectionOper* GetResult() const { return _Result ? &*_Result : nullptr; }
    /// Forgets the pointer, the value and the result.
    void ResetAll();
    using ZOLPathElementAgent::RemoveFromPSO;

protected:
    /// Notes where the pointer is.
    ZOLPathElement_var DecodeNotification(ZOLCommand* sender, ZOLNotification* notification) override;
    /// Looks for the place on the agent's value, and preselects that.
    void PutIntoPSO() override;

private:
    struct Pointer
    {
        ZOLMathLine viewLine;
        ZOLMathPoint hit;
    };

    ZOLStAutoDetectionOper Detect() const;

    unsigned _Authorized = kVertices | kEdges | kFaces;
    std::optional<Pointer> _Pointer;
    std::optional<ZOLStAutoDetectionOper> _Result;
};
