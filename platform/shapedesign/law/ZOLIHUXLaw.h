#pragma once

// The features that define a law.

#include "platform/model/ZOLICkeParm.h"
#include "platform/shapedesign/law/ZOLLaw.h"

enum class ZOLHUXBasicLawType {
    None = 0, ///< evaluates as a constant
    Constant = 1,
    Linear = 2,
    SType = 3,    ///< level at both ends
    Advanced = 4, ///< that of another feature
    Implicit = 5, ///< through values given at points of a curve
};

enum class ZOLHUXImplicitLawInterpolationMode { Linear = 1, Cubic = 2 };

/// Offered by every feature that is a law.
class ZOL_API ZOLICkeLaw : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLICkeLaw, ZOLBaseUnknown);

    /// The law as the feature now defines it. Raises the platform's error when it defines none.
    virtual ZOLLaw_var GetLaw() const = 0;
};
ZOL_HANDLE(ZOLICkeLaw);

/// Marks a law that is drawn as a curve: the height of the curve above its chord, from one end to the other.
class ZOL_API ZOLIHUXLaw : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXLaw, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIHUXLaw);

/// A law of any type. It keeps the inputs of the other types while its type changes.
class ZOL_API ZOLIHUXIntegratedLaw : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXIntegratedLaw, ZOLBaseUnknown);

    virtual ZOLHUXBasicLawType GetLawType() const = 0;
    virtual void SetLawType(ZOLHUXBasicLawType type) = 0;
    virtual ZOLICkeParm_var GetStartParam() const = 0;
    virtual ZOLICkeParm_var GetEndParam() const = 0;

    /// An inverted law runs from its end to its start. An implicit law is never inverted.
    virtual bool IsInverted() const = 0;
    virtual void SetInverted(bool inverted) = 0;

    /// Null unless the type is `Advanced`.
    virtual ZOLICkeLaw_var GetAdvancedLaw() const = 0;
    virtual void SetAdvancedLaw(const ZOLICkeLaw_var& law) = 0;

    /// The curve of an implicit law. A point stands for the place of the curve that is nearest to it.
    virtual ZOLISpecObject_var GetSupport() const = 0;
    virtual void SetSupport(const ZOLISpecObject_var& curve) = 0;
    /// On a closed curve the law is linear, whatever the mode.
    virtual ZOLHUXImplicitLawInterpolationMode GetInterpolationMode() const = 0;
    virtual void SetInterpolationMode(ZOLHUXImplicitLawInterpolationMode mode) = 0;

    /// Points are numbered from 1, in the order they were added.
    virtual void GetPointsAndValues(ZOLListValZOLISpecObject_var& points,
                                    ZOLListValZOLISpecObject_var& values) const = 0;
    /// The value becomes a new parameter, of the start literal's magnitude.
    virtual void AddPoint(const ZOLISpecObject_var& point, double value) = 0;
    virtual void RemovePoint(int number) = 0;
};
ZOL_HANDLE(ZOLIHUXIntegratedLaw);

/// Offered by the container. A new feature has no father.
class ZOL_API ZOLIHUXLawFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXLawFactory, ZOLBaseUnknown);

    virtual ZOLIHUXLaw_var CreateLaw(const ZOLISpecObject_var& curve) = 0;
    /// A linear law between two new parameters.
    virtual ZOLIHUXIntegratedLaw_var CreateIntegratedLaw(ZOLCke::Magnitude magnitude, double start, double end) = 0;
};
ZOL_HANDLE(ZOLIHUXLawFactory);
