#pragma once

// What every feature of the tree offers.

#include "platform/model/ZOLISpecObject.h"

ZOL_HANDLE(ZOLIMechanicalFeature);
ZOL_HANDLE(ZOLIMmiMechanicalFeature);
using ZOLListValZOLIMmiMechanicalFeature_var = ZOLList<ZOLIMmiMechanicalFeature_var>;

class ZOL_API ZOLIMechanicalFeature : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMechanicalFeature, ZOLBaseUnknown);

    /// The part of its container, whether or not the feature has been inserted.
    virtual ZOLISpecObject_var GetPart() const = 0;
    /// The nearest set or body that holds it.
    virtual ZOLISpecObject_var GetTool() const = 0;
    /// Makes it the last child of another father.
    virtual ZOLStatus ChangeFather(const ZOLIMechanicalFeature_var& father) = 0;
};

/// The newer handle on a feature or on one of its internal elements.
class ZOL_API ZOLIMmiMechanicalFeature : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMmiMechanicalFeature, ZOLBaseUnknown);

    virtual ZOLIMmiMechanicalFeature_var GetFatherFeature() const = 0;
    /// The new father holds it under the same attribute name as the old one.
    virtual ZOLStatus ChangeFather(const ZOLIMmiMechanicalFeature_var& father) = 0;
};

class ZOL_API ZOLIMechanicalProperties : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMechanicalProperties, ZOLBaseUnknown);

    /// A deactivated feature has no result, and no error.
    virtual void Activate() = 0;
    virtual void InActivate() = 0;
    virtual bool IsInactive() const = 0;
};
ZOL_HANDLE(ZOLIMechanicalProperties);

/// A contextual feature was made as the input of another, and is shown only while that one is edited.
class ZOL_API ZOLIMmiContextualManager : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMmiContextualManager, ZOLBaseUnknown);

    enum class Mode {
        None = 0,
        Contextual = 1,
        Container = 2, ///< a group whose children may have contextual inputs; not contextual itself
    };

    virtual void SetContextualMode(Mode mode) = 0;
    virtual Mode GetContextualMode() const = 0;
    bool IsContextual() const { return GetContextualMode() == Mode::Contextual; }
};
ZOL_HANDLE(ZOLIMmiContextualManager);

enum class ZOLInputDescriptionType {
    Unset = 0,
    Modification = 1, ///< the result stands in for the main input, which it absorbs
    Creation = 2,
};

class ZOL_API ZOLIInputDescription : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIInputDescription, ZOLBaseUnknown);

    /// The geometric features that it is built on.
    virtual ZOLListValZOLISpecObject_var GetListOfInputs() const = 0;
    /// Fails for a creation.
    virtual ZOLStatus GetMainInput(ZOLISpecObject_var& input) const = 0;
    virtual ZOLInputDescriptionType GetFeatureType() const = 0;
};
ZOL_HANDLE(ZOLIInputDescription);

/// The input description of every geometric feature. A feature is a modification when its property "MainInput" names
/// the attribute that holds the absorbed input.
class ZOL_API ZOLMmrCacheInputDescriptionAdaptor : public ZOLIInputDescription
{
    ZOL_DECLARE_CLASS(ZOLMmrCacheInputDescriptionAdaptor);

    ZOLListValZOLISpecObject_var GetListOfInputs() const override;
    ZOLStatus GetMainInput(ZOLISpecObject_var& input) const override;
    ZOLInputDescriptionType GetFeatureType() const override;

    /// The stand-in reads the attributes at each query, so it has no cache to reset.
    void ResetCache(int /*level*/) {}
};

/// While the flag is set, replacing the feature by itself turns its result over.
class ZOL_API ZOLIOrientationFlag : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIOrientationFlag, ZOLBaseUnknown);

    virtual void SetOrientationFlag(bool on) = 0;
    virtual bool GetOrientationFlag() const = 0;
};
ZOL_HANDLE(ZOLIOrientationFlag);

/// Marks a sketch. The stand-in's sketches are fixed wires: see `ZOLIHUXFactory::CreateSketch`.
class ZOL_API ZOLISketch : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISketch, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLISketch);
