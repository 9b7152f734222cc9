#pragma once

// What every feature of the workbench offers, and the interfaces of a few small ones.

#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIDimensions.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

class ZOL_API ZOLIHUXProceduralView : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXProceduralView, ZOLBaseUnknown);

    /// Gives the feature a father: `target`, else the father of `position`, else the current tool of the workbench.
    /// It goes right before `position` when the target holds that; else, in an ordered tool, after the feature in
    /// work; else last. With `makeCurrent`, a feature of an ordered tool is then in work.
    virtual ZOLStatus InsertInProceduralView(const ZOLIDescendants_var& target = nullptr, bool makeCurrent = true,
                                             const ZOLISpecObject_var& position = nullptr) = 0;
};
ZOL_HANDLE(ZOLIHUXProceduralView);

/// The older way of marking a contextual feature; `ZOLIMmiContextualManager` is the newer.
class ZOL_API ZOLIHUXFeatureType : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXFeatureType, ZOLBaseUnknown);

    virtual void SetContextualFeature(bool contextual) = 0;
    virtual bool IsContextualFeature() const = 0;
};
ZOL_HANDLE(ZOLIHUXFeatureType);

/// A viewer draws a contextual feature dimmed while its user is edited.
class ZOL_API ZOLIHUXContextualVisu : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXContextualVisu, ZOLBaseUnknown);

    /// They set and unset the low-intensity property.
    virtual void SetContextualVisu() = 0;
    virtual void UnsetContextualVisu() = 0;
};
ZOL_HANDLE(ZOLIHUXContextualVisu);

class ZOL_API ZOLIHUXDatum : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXDatum, ZOLBaseUnknown);

    /// Lists new, built features without father or history: one for the result, or one for each of its domains.
    /// Raises the update error of a feature that has no result.
    virtual void ConvertToDatum(ZOLListValZOLISpecObject_var& datums, bool oneForEachDomain = true) = 0;
};
ZOL_HANDLE(ZOLIHUXDatum);

class ZOL_API ZOLIMf3DBehavior : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMf3DBehavior, ZOLBaseUnknown);

    /// kOk for a datum, kFalse for any other feature.
    virtual ZOLStatus IsADatum() const = 0;
};
ZOL_HANDLE(ZOLIMf3DBehavior);

class ZOL_API ZOLIMf3DBehavior2 : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMf3DBehavior2, ZOLBaseUnknown);

    /// kOk for a solid feature of a body, which takes its look from that body; otherwise it fails.
    virtual ZOLStatus IsASolid() const = 0;
};
ZOL_HANDLE(ZOLIMf3DBehavior2);

class ZOL_API ZOLIHUXOptionalAttrMapManager : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXOptionalAttrMapManager, ZOLBaseUnknown);

    /// Lets go of the literals that an edition has left inactive.
    virtual void RemoveUnusedAttributes() = 0;
};
ZOL_HANDLE(ZOLIHUXOptionalAttrMapManager);

/// Offered by the part: the features that lost an input, until the user has edited them.
class ZOL_API ZOLIMfSynchroFailureReportMng : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMfSynchroFailureReportMng, ZOLBaseUnknown);

    virtual bool IsReported(const ZOLISpecObject_var& feature) const = 0;
    virtual void RemoveFromReport(const ZOLISpecObject_var& feature) = 0;
};
ZOL_HANDLE(ZOLIMfSynchroFailureReportMng);

/// Offered by a feature of a body of solids, whose features form a chain.
class ZOL_API ZOLIShapeInOutPlugs : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIShapeInOutPlugs, ZOLBaseUnknown);

    /// Moves it after `previous`, else before `next`; with neither it keeps its place in the chain.
    virtual void Plug(const ZOLISpecObject_var& previous, const ZOLISpecObject_var& next) = 0;
};
ZOL_HANDLE(ZOLIShapeInOutPlugs);

/// An element with its orientation turned over, or kept.
class ZOL_API ZOLIHUXInverse : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXInverse, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetElement() const = 0;
    virtual ZOLHUXOrientation GetOrientation() const = 0;
    virtual void SetOrientation(ZOLHUXOrientation orientation) = 0;
};
ZOL_HANDLE(ZOLIHUXInverse);

/// Marks an inverse that was made for one input of one feature.
class ZOL_API ZOLIHUXInverseLocal : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXInverseLocal, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIHUXInverseLocal);

enum class ZOLHUXAxisKind { X = 1, Y = 2, Z = 3, Compass = 4 };

/// An axis of the absolute axis system, or a line along the compass, as a feature.
class ZOL_API ZOLIHUXAxisExplicit : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXAxisExplicit, ZOLBaseUnknown);

    virtual ZOLHUXAxisKind GetAxisKind() const = 0;
};
ZOL_HANDLE(ZOLIHUXAxisExplicit);
