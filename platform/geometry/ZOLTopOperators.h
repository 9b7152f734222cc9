#pragma once

#include "platform/geometry/ZOLBody.h"

#include <optional>

// The operators whose results are temporary bodies: the caller removes them from the factory.

/// The release whose algorithms an operator is to use. The stand-in has only one.
class ZOL_API ZOLSoftwareConfiguration : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLSoftwareConfiguration);
};
ZOL_HANDLE(ZOLSoftwareConfiguration);

/// What every operator is told besides its operands; the stand-in's operators have no use for it.
struct ZOLTopData
{
    ZOLSoftwareConfiguration_var configuration = MakeComponent<ZOLSoftwareConfiguration>();
};

ZOL_API ZOLBody* ZOLXBRCreateTopPointXYZ(ZOLGeoFactory& factory, const ZOLTopData& data, double x, double y, double z);

/// Makes the body of one vertex on a point.
class ZOL_API ZOLTopVertexOperator
{
public:
    ZOLTopVertexOperator(ZOLGeoFactory& factory, const ZOLPoint& point) : _Factory(&factory), _Point(&point) {}
    ZOLBody* Run() const;

private:
    ZOLGeoFactory_var _Factory;
    ZOLPoint_var _Point;
};

ZOL_API ZOLTopVertexOperator ZOLWNPCreateVertexOperator(ZOLGeoFactory& factory, const ZOLTopData& data,
                                                        const ZOLPoint& point);

/// The way over a sheet from one point body to another.
struct ZOLLengthFromBodyOnShell
{
    ZOLBody* result = nullptr; ///< the vertex where the way ends, on the sheet
    ZOLMathVector direction;   ///< in which it sets out; null when it has no length
    double length = 0.0;
};

/// Nothing when the way cannot be computed; `ZOLError::ZOLGetLastError` then tells why.
ZOL_API std::optional<ZOLLengthFromBodyOnShell>
ZOLWNPCreateLengthFromBodyOnShell(ZOLGeoFactory& factory, const ZOLBody& from, const ZOLBody& to, const ZOLBody& sheet);

/// Offered by a geometry factory.
class ZOL_API ZOLIBasicBodyFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIBasicBodyFactory, ZOLBaseUnknown);

    /// The polyline through the first points of the bodies; null when there are not two distinct ones.
    virtual ZOLBody* CreatePolyline(const ZOLListPtrZOLBody& points, const ZOLTopData& data) = 0;
};
ZOL_HANDLE(ZOLIBasicBodyFactory);
