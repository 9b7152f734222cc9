#pragma once

#include "platform/core/ZOLDictionary.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLIUpdateError.h"

#include <memory>
#include <string_view>
#include <variant>

ZOL_HANDLE(ZOLFeature);

/// The late types from which the others derive, each followed by its parent.
namespace ZOLBaseTypes {
inline constexpr const char* kSpecObject = "SpecObject";
inline constexpr const char* kMechanicalFeature = "MechanicalFeature"; ///< kSpecObject; what the tree shows
inline constexpr const char* kGeometricFeature = "GeometricFeature";   ///< kMechanicalFeature; has a body
inline constexpr const char* kShapeDesignFeature = "HUXFeature";       ///< kGeometricFeature; of this workbench
inline constexpr const char* kGroup = "MechanicalGroup";               ///< kMechanicalFeature; has ordered children
inline constexpr const char* kPart = "MechanicalPart";                 ///< kGroup
inline constexpr const char* kTool = "MechanicalTool";                 ///< kGroup; a set or a body
inline constexpr const char* kShapeDesignTool = "HUXTool";             ///< kTool; of this workbench
} // namespace ZOLBaseTypes

/// A kind of feature. A static object defines one:
///
///     ZOLBody_var BuildOffset(ZOLFeature& offset)
///     {
///         return ZOLShapes::Offset(offset.RequireBody("Surface"), offset.RequireValue("Distance"));
///     }
///     const ZOLFeatureType offsetType({.name = "HUXOffset", .stem = "Offset", .build = BuildOffset});
///
///     ZOLFeature_var offset = offsetType.Create(container);
///     offset->Set("Surface", surface);
///
/// Interfaces of its own are `ZOLExtension<Interface, ZOLFeature>` classes, with a row for `name`.
class ZOL_API ZOLFeatureType
{
public:
    struct Definition
    {
        const char* name;
        const char* parent = ZOLBaseTypes::kShapeDesignFeature;
        /// Aliases are this and a number; the icon is "I_" and this, unless one is named.
        const char* stem = "Feature";
        const char* icon = nullptr;
        /// Gives the result, null for a feature that has none, or raises a `ZOLError`. The inputs are up to date.
        ZOLBody_var (*build)(ZOLFeature& feature) = nullptr;
        /// An internal element, such as a parameter, belongs to the first feature that refers to it.
        bool internal = false;
        /// Whether the feature's options leave that parameter out of the result, so that it is no dimension.
        bool (*ignores)(ZOLFeature& feature, std::string_view attribute) = nullptr;
    };

    explicit ZOLFeatureType(const Definition& definition);
    ~ZOLFeatureType();
    ZOLFeatureType(const ZOLFeatureType&) = delete;
    ZOLFeatureType& operator=(const ZOLFeatureType&) = delete;

    static const ZOLFeatureType* Find(std::string_view name);

    /// A feature without father or attributes.
    ZOLFeature_var Create(const ZOLIContainer_var& container) const;

    const Definition& GetDefinition() const { return _Definition; }
    const ZOLMetaClass* GetLateType() const { return _LateType; }

private:
    Definition _Definition;
    const ZOLMetaClass* _LateType;
};

/// A body as an attribute, for a feature without history.
struct ZOLFrozenBody
{
    ZOLBody_var body;
    bool operator==(const ZOLFrozenBody& other) const { return body == other.body; }
};

/// The value of an attribute or property; the first alternative stands for none.
using ZOLAttributeValue = std::variant<std::monostate, int, double, ZOLUnicodeString, ZOLRawColldouble,
                                       ZOLISpecObject_var, ZOLListValZOLISpecObject_var, ZOLFrozenBody>;

/// The one class behind every `ZOLISpecObject`: a late type, named values, a place in the tree and a result.
///
/// This is the face that it shows to those who define a feature type; commands use the interfaces. Every change made
/// through it can be undone and shows in the part's print. Reading a value that is not set, or is of another kind,
/// gives the fallback.
class ZOL_API ZOLFeature final : public ZOLISpecObject
{
    ZOL_DECLARE_CLASS(ZOLFeature);

    ZOLFeature(const ZOLFeatureType& type, const ZOLIContainer_var& container);
    ~ZOLFeature() override;
    ZOLFeature(const ZOLFeature&) = delete;
    ZOLFeature& operator=(const ZOLFeature&) = delete;

    /// Null for a null handle.
    static ZOLFeature* Of(const ZOLISpecObject_var& spec) { return static_cast<ZOLFeature*>(spec.Get()); }

    const ZOLFeatureType& GetFeatureType() const;
    const ZOLMetaClass* GetLateType() const override { return GetFeatureType().GetLateType(); }
    ZOLUnicodeString GetType() const override { return GetLateType()->IsA(); }
    bool IsSubTypeOf(std::string_view type) const override { return GetLateType()->IsAKindOf(type); }
    ZOLUnicodeString GetDisplayName() const override;
    void SetAlias(const ZOLUnicodeString& alias);
    ZOLIContainer_var GetFeatContainer() const override;

    // Attributes are what the result is built from: a change puts the feature and its users out of date.

    /// A null handle or an empty list unsets the attribute.
    void Set(std::string_view name, ZOLAttributeValue value);
    /// Adds to a list of inputs, at a cost that does not depend on its length.
    void AppendInput(std::string_view name, const ZOLISpecObject_var& input);
    const ZOLAttributeValue& Get(std::string_view name) const;
    ZOLListValZOLString ListAttributes() const;

    int GetInteger(std::string_view name, int fallback = 0) const;
    double GetReal(std::string_view name, double fallback = 0.0) const;
    ZOLUnicodeString GetText(std::string_view name) const;
    const ZOLRawColldouble& GetReals(std::string_view name) const;
    ZOLISpecObject_var GetInput(std::string_view name) const;
    const ZOLListValZOLISpecObject_var& GetInputs(std::string_view name) const;
    /// The stored value of the parameter that the attribute refers to.
    double GetValue(std::string_view name, double fallback = 0.0) const;

    // Properties, such as the colour, have no bearing on the result and make no dependency.

    void SetProperty(std::string_view name, ZOLAttributeValue value);
    const ZOLAttributeValue& GetProperty(std::string_view name) const;
    int GetIntegerProperty(std::string_view name, int fallback = 0) const;
    /// Null as well when the feature referred to has been removed.
    ZOLISpecObject_var GetFeatureProperty(std::string_view name) const;
    /// A flag is a property that is 1 or not set.
    void SetFlag(std::string_view name, bool on);
    bool HasFlag(std::string_view name) const { return GetIntegerProperty(name) != 0; }

    // For build functions. The first three raise the update error that names the missing input.

    ZOLFeature& RequireInput(std::string_view name) const;
    ZOLBody& RequireBody(std::string_view name) const;
    double RequireValue(std::string_view name) const;
    void AddWarning(const ZOLUnicodeString& warning);

    // The tree.

    ZOLISpecObject_var GetFather() const override;
    /// The attribute under which the father holds it.
    ZOLString GetRole() const;
    bool IsInPart() const;
    bool IsInside(const ZOLFeature& ancestor) const;

    int GetNumberOfChildren() const;
    ZOLFeature* GetChild(int position) const;
    int GetPosition(const ZOLFeature* child) const;
    ZOLListValZOLISpecObject_var GetChildren() const;
    ZOLFeature* GetNextSibling() const;
    /// Puts the child before one of the children, or last. Raises an error for a feature's own ancestor.
    void InsertChild(ZOLFeature& child, ZOLFeature* before = nullptr);

    ZOLListValZOLISpecObject_var GetInternalElements() const;
    void AttachInternal(ZOLFeature& element, std::string_view role);
    /// Leaves the feature without a father.
    void Detach();

    /// Deletes the feature and what it holds from the model; an internal element that others still use goes to one
    /// of them. Its users are in error at their next update. Handles on it stay safe to use.
    void Remove();
    bool IsRemoved() const;
    /// Lets go of an input: each attribute that refers to it is unset, or loses it from its list. Until such an
    /// attribute is set again, the update fails for want of it.
    void LoseInput(const ZOLISpecObject_var& input);

    /// A copy without a father, in the same container. Its internal elements are copied too, or else shared.
    ZOLFeature_var Duplicate(bool shareInternalElements = false) const;

    // Dependencies and the result.

    /// What its attributes refer to, each once.
    ZOLListValZOLISpecObject_var ListInputs() const;
    /// Those whose attributes refer to it and that have not been removed, oldest first.
    ZOLListValZOLISpecObject_var ListUsers() const;
    /// The oldest of them, or null.
    ZOLFeature* GetFirstUser() const;
    /// Whether it is built on the other feature, or holds something that is, at any remove.
    bool DependsOn(const ZOLFeature& other) const;

    bool IsUpToDate() const override;
    ZOLStatus Update(const ZOLBaseUnknown_var& domain = nullptr) override;
    /// The same, and lists the features whose own build failed; those that only depend on them are left out.
    ZOLStatus Update(ZOLListValZOLISpecObject_var& failures);
    /// Puts the feature, its users and the groups that hold them out of date.
    void Invalidate();
    ZOLBody* GetBody() const override;

    ZOLMfErrUpdate_var GetError() const;
    void SetError(const ZOLMfErrUpdate_var& error);
    ZOLListValZOLUnicodeString GetWarnings() const;

    /// A deactivated feature is up to date without a body.
    bool IsActive() const { return GetInteger("Deactivated") == 0; }
    void SetActive(bool active);

    struct Data;
    Data& GetData() const { return *_Data; }

private:
    std::unique_ptr<Data> _Data;
};

/// The build function of a feature without history: it gives the attribute "Body".
ZOL_API ZOLBody_var ZOLBuildFrozenBody(ZOLFeature& feature);

/// Reads a feature's attributes by name.
class ZOL_API ZOLISpecAttrAccess : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISpecAttrAccess, ZOLBaseUnknown);

    /// `kFeatureList` gives the ordered children.
    virtual ZOLAttributeValue GetAttribute(std::string_view name) const = 0;
};
ZOL_HANDLE(ZOLISpecAttrAccess);
