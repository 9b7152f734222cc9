// The interfaces that every feature of the workbench offers, and the inverse.

#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/src/Constructions.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <string_view>
#include <vector>

namespace {

using namespace ZOLBaseTypes;

template <class Interface>
using OfFeature = ZOLExtension<Interface, ZOLFeature>;

// Names the type in its extension row and in its definition below; both must use this one string.
constexpr const char* kLocalInverse = "HUXInverseLocal";

// Looks only at the direct father: a feature nested deeper in such a body does not count.
bool IsInBodyOfSolids(const ZOLFeature& feature)
{
    return static_cast<bool>(ZOLIShapeFeatureBody_var(feature.GetFather()));
}

class ProceduralView : public OfFeature<ZOLIHUXProceduralView>
{
    // The tool comes from the first source that gives one: the target, then the father of the
    // position, then the container's current tool. With a null target and a position inside tool
    // T, the feature goes into T even when another tool is current.
    ZOLStatus InsertInProceduralView(const ZOLIDescendants_var& target, bool makeCurrent,
                                     const ZOLISpecObject_var& position) override
    {
        ZOLISpecObject_var tool = target;
        if (!tool && position)
            tool = position->GetFather();
        if (!tool)
            tool = ZOLGmoUtilitiesHUXTool::GetCurrentHUXTool(Self().GetFeatContainer());
        return ZOLInsertInTool(this, tool, makeCurrent, position);
    }
};

class FeatureType : public OfFeature<ZOLIHUXFeatureType>
{
    void SetContextualFeature(bool contextual) override { Self().SetFlag("OldContextual", contextual); }
    bool IsContextualFeature() const override { return Self().HasFlag("OldContextual"); }
};

class ContextualVisu : public OfFeature<ZOLIHUXContextualVisu>
{
    void SetContextualVisu() override { Dim(true); }
    void UnsetContextualVisu() override { Dim(false); }

    // The same property type is both the value set and the selector of what is written, so the
    // other visual properties stay as they are.
    void Dim(bool dimmed)
    {
        ZOLVisPropertiesValues values;
        values.Set(ZOLVisPropertyType::LowIntensity, dimmed ? 1 : 0);
        ZOLIVisProperties_var(this)->SetPropertiesAtt(values, ZOLVisPropertyType::LowIntensity);
    }
};

class Datum : public OfFeature<ZOLIHUXDatum>
{
    // Appends to the list without clearing it. A body of three domains gives one datum holding all
    // three, or three datums of one domain each when `oneForEachDomain` is set.
    void ConvertToDatum(ZOLListValZOLISpecObject_var& datums, bool oneForEachDomain) override
    {
        // The update comes first because the error and the body read below are its outcome.
        Self().Update();
        if (const ZOLMfErrUpdate_var error = Self().GetError())
            throw ZOLMfErrUpdate(*error);
        const ZOLIHUXFactory_var factory = Self().GetFeatContainer();
        const ZOLBody_var body = Self().GetBody();
        if (!body)
            ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "NoResult", {Self().GetDisplayName()});
        if (!oneForEachDomain) {
            datums.Append(factory->CreateDatum(*body));
            return;
        }
        for (const ZOLDomain_var& domain : body->GetDomains())
            datums.Append(factory->CreateDatum(*MakeComponent<ZOLBody>(std::vector{domain})));
    }
};

class Behavior : public OfFeature<ZOLIMf3DBehavior>
{
    // A feature that is no datum answers `kFalse`, while `IsASolid` below answers `kFail`; callers
    // that compare codes must keep the two apart.
    ZOLStatus IsADatum() const override { return Self().HasFlag(kDatumFlag) ? kOk : kFalse; }
};

class Behavior2 : public OfFeature<ZOLIMf3DBehavior2>
{
    // Needs a father that is a body of solids as well as a result of dimension 3. The test for a
    // body stands before the call on it, so a feature without a result fails cleanly.
    ZOLStatus IsASolid() const override
    {
        return IsInBodyOfSolids(Self()) && Self().GetBody() && Self().GetBody()->GetDimension() == 3 ? kOk : kFail;
    }
};

class OptionalAttributes : public OfFeature<ZOLIHUXOptionalAttrMapManager>
{
    // Empties the attributes whose literal is inactive. Inputs that are not parameters, such as
    // geometry, convert to null here and are kept.
    void RemoveUnusedAttributes() override
    {
        for (const ZOLString& name : Self().ListAttributes())
            if (const ZOLICkeParm_var literal = Self().GetInput(name); literal && !literal->GetLiteralActivity())
                Self().Set(name, {});
    }
};

// Sits on the part and gets the feature as an argument, hence no `OfFeature` base. The report is
// no list of its own: it is the "LostInput" flag on each feature.
class FailureReport : public ZOLIMfSynchroFailureReportMng
{
    bool IsReported(const ZOLISpecObject_var& feature) const override
    {
        return feature && ZOLFeature::Of(feature)->HasFlag("LostInput");
    }

    void RemoveFromReport(const ZOLISpecObject_var& feature) override
    {
        if (feature)
            ZOLFeature::Of(feature)->SetFlag("LostInput", false);
    }
};

class InOutPlugs : public OfFeature<ZOLIShapeInOutPlugs>
{
    bool IsOffered() const override { return IsInBodyOfSolids(Self()); }

    // `InsertChild` takes the child that is to follow. In a body holding A and B, plugging between
    // them passes B either way: as A's next sibling, or as `next` when `previous` is not in the
    // body. Position 0 means not a child, and when neither neighbour is one, nothing moves.
    void Plug(const ZOLISpecObject_var& previous, const ZOLISpecObject_var& next) override
    {
        ZOLFeature* body = ZOLFeature::Of(Self().GetFather());
        if (body && body->GetPosition(ZOLFeature::Of(previous)) != 0)
            body->InsertChild(Self(), ZOLFeature::Of(previous)->GetNextSibling());
        else if (body && body->GetPosition(ZOLFeature::Of(next)) != 0)
            body->InsertChild(Self(), ZOLFeature::Of(next));
    }
};

class DimensionProvider : public OfFeature<ZOLIDimProvider>
{
    ZOLList<ZOLICkeParm_var> ListDimensions() const override
    {
        ZOLList<ZOLICkeParm_var> dimensions;
        for (const ZOLString& attribute : Self().ListAttributes())
            if (IsDimension(attribute))
                dimensions.Append(Self().GetInput(attribute));
        return dimensions;
    }

    // A dimension is an active length or angle that the feature's type does not ignore in its
    // present state. `ignores` is optional, so it is tested before it is called.
    bool IsDimension(std::string_view attribute) const
    {
        using enum ZOLCke::Magnitude;
        const ZOLICkeParm_var parameter = Self().GetInput(attribute);
        const auto ignores = Self().GetFeatureType().GetDefinition().ignores;
        if (!parameter || !parameter->GetLiteralActivity() || (ignores && ignores(Self(), attribute)))
            return false;
        return parameter->GetMagnitude() == Length || parameter->GetMagnitude() == Angle;
    }
};

class DimensionTexts : public OfFeature<ZOLIDimVisualization>
{
    // Replaces the whole list, and a null provider leaves it empty. The event goes out last, so
    // that whoever reads the texts or anchors in response gets the new ones.
    void UpdateDimensions(const ZOLIDimProvider_var& provider) override
    {
        _Dimensions.clear();
        if (provider)
            for (const ZOLICkeParm_var& dimension : provider->ListDimensions())
                _Dimensions.emplace_back(dimension.GetImpl());
        if (const ZOLIModelEvents_var events = &Self(); events->AreDimensionsShown())
            events->Dispatch(ZOLModifyAttribut(&Self()));
    }

    // Skips parameters that no longer exist, as `GetDimensionAnchors` does, so that text and
    // anchor match by index. With the second of three parameters deleted, both lists have two
    // entries.
    ZOLListValZOLUnicodeString GetDimensionTexts() const override
    {
        ZOLListValZOLUnicodeString texts;
        for (const ZOLSysWeakRef<>& parameter : _Dimensions)
            if (const ZOLICkeParm_var dimension = parameter.Get())
                texts.Append(dimension->Name() + "=" + dimension->Show());
        return texts;
    }

    // Without a body or a cell there are no anchors at all, although there may still be texts.
    ZOLListValZOLMathPoint GetDimensionAnchors() const override
    {
        const ZOLCell* cell = Self().GetBody() ? Self().GetBody()->GetFirstCell() : nullptr;
        if (!cell)
            return {};
        ZOLListValZOLMathPoint anchors;
        for (const ZOLSysWeakRef<>& parameter : _Dimensions) {
            if (!parameter.Get())
                continue;
            const ZOLString attribute = AttributeHolding(parameter.Get());
            // Tries the sweep's anchor, then the line's, and falls back on the centre of the first
            // cell. Each live parameter therefore gets exactly one anchor, which keeps the indices
            // in step with the texts.
            std::optional<ZOLMathPoint> anchor = SweptDimensionAnchor(Self(), attribute);
            if (!anchor)
                anchor = LineDimensionAnchor(Self(), attribute);
            anchors.Append(anchor.value_or(cell->EstimateCenter()));
        }
        return anchors;
    }

private:
    // Finds the name again from the parameter, since `_Dimensions` keeps only references. It
    // compares identity, not value: two lengths of 20 stay distinct. The result is empty when no
    // attribute holds the parameter any more.
    ZOLString AttributeHolding(const ZOLBaseUnknown* parameter) const
    {
        for (const ZOLString& attribute : Self().ListAttributes())
            if (const ZOLISpecObject_var input = Self().GetInput(attribute); input && input.GetImpl() == parameter)
                return attribute;
        return {};
    }

    // Weak, so that a displayed dimension does not keep a deleted parameter alive; readers must
    // test each reference.
    std::vector<ZOLSysWeakRef<>> _Dimensions;
};

// A negative sign gives the reversed element; otherwise the result is a new body over the
// element's own domains, so the feature has a body of its own in both cases.
ZOLBody_var BuildInverse(ZOLFeature& inverse)
{
    const ZOLBody& element = inverse.RequireBody("Element");
    return SignOf(inverse) < 0 ? ZOLShapes::Reversed(element) : MakeComponent<ZOLBody>(element.GetDomains());
}

class Inverse : public Oriented<ZOLIHUXInverse>
{
    ZOLISpecObject_var GetElement() const override { return Self().GetInput("Element"); }
};

// These constants attach the extensions to their feature types by being constructed. A class above
// without a row is attached to nothing.
const ZOLExtensionRow<ProceduralView> proceduralViewRow{kShapeDesignFeature, kShapeDesignTool};
const ZOLExtensionRow<FeatureType> featureTypeRow{kShapeDesignFeature, kShapeDesignTool};
const ZOLExtensionRow<ContextualVisu> contextualVisuRow{kShapeDesignFeature};
const ZOLExtensionRow<Datum> datumRow{kShapeDesignFeature};
const ZOLExtensionRow<Behavior> behaviorRow{kGeometricFeature};
const ZOLExtensionRow<Behavior2> behavior2Row{kGeometricFeature};
const ZOLExtensionRow<OptionalAttributes> optionalAttributesRow{kShapeDesignFeature};
const ZOLExtensionRow<FailureReport> failureReportRow{kPart};
const ZOLExtensionRow<InOutPlugs> inOutPlugsRow{kGeometricFeature};
const ZOLExtensionRow<DimensionProvider> dimensionProviderRow{kShapeDesignFeature};
const ZOLExtensionRow<DimensionTexts> dimensionTextsRow{kShapeDesignFeature};
const ZOLExtensionRow<Inverse> inverseRow{strHUXInverse};
const ZOLExtensionRow<ZOLIHUXInverseLocal> localInverseRow{kLocalInverse};

} // namespace

const ZOLFeatureType inverseType({.name = strHUXInverse, .stem = "Inverse", .build = BuildInverse});
// Shares `BuildInverse` with its parent type, so a change to that function affects both.
const ZOLFeatureType localInverseType(
    {.name = kLocalInverse, .parent = strHUXInverse, .stem = "Inverse", .build = BuildInverse, .internal = true});
