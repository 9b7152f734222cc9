#pragma once

#include "platform/core/ZOLDictionary.h"
#include "platform/scene/ZOLRep.h"

/// Offered by whatever can be shown in a 3D viewer: bodies, cells, features, and the elements of an interactive set.
///
/// A body or a cell gives a `ZOL3DCustomRep` when it is made of points or of infinite planes, else a `ZOL3DGeomRep`.
class ZOL_API ZOLI3DGeoVisu : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLI3DGeoVisu, ZOLBaseUnknown);

    /// Null when there is nothing to show.
    virtual ZOL3DRep_var BuildRep() = 0;
    /// The representation that the object keeps. One that keeps none builds a new one, which the caller may change.
    virtual ZOL3DRep_var GiveRep() { return BuildRep(); }
};
ZOL_HANDLE(ZOLI3DGeoVisu);

/// Base of an extension that makes a class visible; it offers `ZOLI3DGeoVisu` through the adapter.
class ZOL_API ZOLExtIVisu : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLExtIVisu);

    virtual ZOL3DRep_var BuildRep() = 0;
};

template <class Class>
struct TIEZOLI3DGeoVisu : ZOLAdapter<ZOLI3DGeoVisu, Class>
{
    using ZOLAdapter<ZOLI3DGeoVisu, Class>::ZOLAdapter;
    ZOL3DRep_var BuildRep() override { return this->Target().BuildRep(); }
};
