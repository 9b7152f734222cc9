#pragma once

// The interfaces that a feature offers, or not, according to its present result. Agents filter picks by their names.

#include "platform/model/ZOLISpecObject.h"

class ZOLCell;

#define ZOL_RESULT_MARKER(Interface)                                                                                   \
    class ZOL_API Interface : public ZOLBaseUnknown                                                                    \
    {                                                                                                                  \
        ZOL_INTERFACE(Interface, ZOLBaseUnknown);                                                                      \
    };                                                                                                                 \
    ZOL_HANDLE(Interface)

/// By the highest dimension of the result.
ZOL_RESULT_MARKER(ZOLIMfZeroDimResult);
ZOL_RESULT_MARKER(ZOLIMfMonoDimResult);
ZOL_RESULT_MARKER(ZOLIMfBiDimResult);
ZOL_RESULT_MARKER(ZOLIMfTriDimResult);
/// A single point, a single straight edge, a single planar face.
ZOL_RESULT_MARKER(ZOLIMfPoint);
ZOL_RESULT_MARKER(ZOLIMfLine);
ZOL_RESULT_MARKER(ZOLIMfPlane);

/// Offered by every feature that has a result.
class ZOL_API ZOLIMfGeom : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMfGeom, ZOLBaseUnknown);

    /// The point, curve or surface under the result's first cell.
    virtual ZOLBaseUnknown_var GetGeometry() const = 0;
};
ZOL_HANDLE(ZOLIMfGeom);

enum class ZOLMfBRepInverseMode { Inverted = 0, Direct = 1 };

/// A feature that stands for one vertex, edge or face of another feature's result. It is an internal element of the
/// first feature that refers to it.
class ZOL_API ZOLIMfBRep : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMfBRep, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetSupport() const = 0;
    /// The cell in the support's own body; null when that no longer has it.
    virtual ZOLCell* GetSupportCell() const = 0;
    virtual void SetInverseMode(ZOLMfBRepInverseMode mode) = 0;
};
ZOL_HANDLE(ZOLIMfBRep);

namespace ZOLMfBRepServices {
ZOL_API ZOLStatus GetFeatureBrepInverseMode(const ZOLIMfBRep_var& element, ZOLMfBRepInverseMode& mode);
} // namespace ZOLMfBRepServices

enum class ZOLBRepKind { Vertex = 2, Edge = 4, BorderEdge = 6, Face = 8 };

/// A picked cell of a feature. It is no feature itself, and making one changes nothing in the model.
class ZOL_API ZOLIBRepAccess : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIBRepAccess, ZOLBaseUnknown);

    /// The feature whose result was picked, and the one that first made the cell. The stand-in does not follow cells
    /// from one feature to the next, so they are the same.
    virtual ZOLISpecObject_var GetLastFeature() const = 0;
    virtual ZOLISpecObject_var GetInitialFeature() const = 0;
    virtual ZOLCell* GetCell() const = 0;
    /// A border edge is an edge too.
    virtual bool IsOfKind(ZOLBRepKind kind) const = 0;
};
ZOL_HANDLE(ZOLIBRepAccess);

/// Null when the cell is not of the feature's result.
ZOL_API ZOLIBRepAccess_var ZOLCreateBRepAccess(const ZOLISpecObject_var& feature, ZOLCell* cell);

enum ZOLMfFeaturizeMode { MfPermanentBody = 1 };

/// Offered by every `ZOLIBRepAccess`.
class ZOL_API ZOLIFeaturize : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIFeaturize, ZOLBaseUnknown);

    /// A new, built `ZOLIMfBRep` feature without a father.
    virtual ZOLISpecObject_var Featurize(ZOLMfFeaturizeMode mode = MfPermanentBody) = 0;
};
ZOL_HANDLE(ZOLIFeaturize);
