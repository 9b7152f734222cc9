#pragma once

#include "platform/model/ZOLISpecObject.h"

#include <optional>

enum class ZOLVisPropertyType {
    Color = 0,
    Opacity = 1, ///< from 0 to 255
    Symbol = 2,
    LineType = 3,
    Width = 4,
    Inheritance = 5,
    Layer = 6,
    Show = 7, ///< kShown or kHidden
    Pick = 8, ///< kPickable or kNotPickable
    LowIntensity = 9,
    RenderingStyle = 10,
};

inline constexpr int kShown = 0;
inline constexpr int kHidden = 1;
inline constexpr int kNotPickable = 0;
inline constexpr int kPickable = 1;

/// What a property applies to. Show and pick are always global, whatever is asked.
enum class ZOLVisGeomType { Global = 0, Mesh = 1, Edge = 2, Line = 3, Point = 4 };

/// The status of reading a property that the feature does not set itself. It is not a failure.
inline constexpr ZOLStatus kPropertyNotSet = 0x40203;

/// One value for each type of property.
class ZOL_API ZOLVisPropertiesValues
{
public:
    int Get(ZOLVisPropertyType type) const { return _Values[static_cast<int>(type)]; }
    void Set(ZOLVisPropertyType type, int value) { _Values[static_cast<int>(type)] = value; }

    /// Each component is from 0 to 255; `Get` gives them as 0xRRGGBB.
    void GetColor(int& red, int& green, int& blue) const;
    void SetColor(int red, int green, int blue);

private:
    int _Values[11] = {0xFFFFFF, 255, 1, 1, 1, 0, 0, kShown, kPickable, 0, 0};
};

/// How a feature looks, and whether it can be seen and picked.
class ZOL_API ZOLIVisProperties : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIVisProperties, ZOLBaseUnknown);

    /// Fills in that one value: the feature's own, or with kPropertyNotSet the part's default.
    virtual ZOLStatus GetPropertiesAtt(ZOLVisPropertiesValues& values, ZOLVisPropertyType type,
                                       ZOLVisGeomType geometry = ZOLVisGeomType::Global) const = 0;
    virtual ZOLStatus SetPropertiesAtt(const ZOLVisPropertiesValues& values, ZOLVisPropertyType type,
                                       ZOLVisGeomType geometry = ZOLVisGeomType::Global) = 0;
    /// kOk when the feature's result has geometry of that kind.
    virtual ZOLStatus IsGeomTypeDefined(ZOLVisGeomType geometry) const = 0;

    /// The feature's own show and pick properties, in short.
    bool IsHidden() const;
    void SetHidden(bool hidden);
    bool IsNoPick() const;
    void SetNoPick(bool noPick);

    /// Overrides that are no part of the model: they are neither printed nor undone. An empty value ends one.
    virtual void SetTemporaryShow(std::optional<bool> shown) = 0;
    virtual void SetTemporaryPick(std::optional<bool> pickable) = 0;

    /// What a viewer goes by: the overrides and the groups that hold the feature count too.
    virtual bool IsShownInViewer() const = 0;
    virtual bool IsPickableInViewer() const = 0;
};
ZOL_HANDLE(ZOLIVisProperties);

/// Colours the points, the lines or the faces of a feature; each is offered when its result is of that kind.
class ZOL_API ZOLIGraphicProperties : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIGraphicProperties, ZOLBaseUnknown);

    virtual void SetColor(int red, int green, int blue) = 0;
};
ZOL_HANDLE(ZOLIGraphicProperties);

class ZOL_API ZOLIPointGraphicProperties : public ZOLIGraphicProperties
{
    ZOL_INTERFACE(ZOLIPointGraphicProperties, ZOLIGraphicProperties);
};
ZOL_HANDLE(ZOLIPointGraphicProperties);

class ZOL_API ZOLILineicGraphicProperties : public ZOLIGraphicProperties
{
    ZOL_INTERFACE(ZOLILineicGraphicProperties, ZOLIGraphicProperties);
};
ZOL_HANDLE(ZOLILineicGraphicProperties);

class ZOL_API ZOLIMeshGraphicProperties : public ZOLIGraphicProperties
{
    ZOL_INTERFACE(ZOLIMeshGraphicProperties, ZOLIGraphicProperties);
};
ZOL_HANDLE(ZOLIMeshGraphicProperties);

enum class ZOLResultClass { Wireframe = 0, Surface = 1, Volume = 2 };

/// Offered by the part: the look of a feature that sets nothing itself.
class ZOL_API ZOLIMmiDefaultGraphicProperties : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMmiDefaultGraphicProperties, ZOLBaseUnknown);

    virtual ZOLVisPropertiesValues GetDefaults(ZOLVisGeomType geometry, ZOLResultClass resultClass) const = 0;
};
ZOL_HANDLE(ZOLIMmiDefaultGraphicProperties);
