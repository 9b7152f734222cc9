// Flags the feature that the user picks, two made-up check errors, and the continuity at two corners.

#include "workbench/commands/FeedbackSample.h"
#include "workbench/commands/SampleCommand.h"

#include "feedback/ZOLGuiCheckErrorViewer.h"
#include "feedback/ZOLGuiDiscontinuityLocation.h"

#include "platform/geometry/ZOLShapes.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Continuity = ZOLGuiDiscontinuityLocation::Continuity;

// Takes a bare body, so the caller can pass a shape straight from `ZOLShapes`: it is first added
// to the current geometric factory, and the error gets what `Add` returns.
ZOLGuiCheckError* NewError(const char* key, const ZOLBody_var& body)
{
    auto* error = new ZOLGuiCheckError(key, "FlagsCommand");
    error->SetBody(QuillonServices::GetCurrentGeoFactory()->Add(body));
    return error;
}

class FlagsCommand : public FeedbackSample
{
    ZOL_DECLARE_RESOURCE(FlagsCommand, FeedbackSample);

    FlagsCommand() : FeedbackSample("Flags") {}

private:
    // The defects and the errors are switched differently: the two symbols are made once here and
    // then shown or hidden, while the error viewer is filled afresh at each switch on and emptied
    // at each switch off.
    void Start() override
    {
        OnPick("ZOLIMfGeom", [this](const ZOLISpecObject_var& feature, const auto&) { ShowFeature(feature); });
        // The cast to void gives both branches of the conditional the same type, as `ShowErrors`
        // returns nothing.
        AddSwitch("Errors", false, [this](bool on) { on ? ShowErrors() : void(_Errors.Delete()); });

        auto* sharp = AddSymbol<ZOLGuiDiscontinuityLocation>(ZOLMathPoint(60, 0, 0), nullptr, true);
        sharp->SetInputData(Continuity::Point, 90);
        sharp->SetOutputData(Continuity::Point, 90);
        auto* healed = AddSymbol<ZOLGuiDiscontinuityLocation>(ZOLMathPoint(60, 40, 0), nullptr, false);
        healed->SetInputData(Continuity::Gap, 0.02);
        healed->SetOutputData(Continuity::Curvature, 0);
        // Captures by value, because `sharp` and `healed` are local pointers and the switch calls
        // this after `Start` has returned.
        AddSwitch("Defects", false, [=](bool on) {
            for (ZOLGuiDiscontinuityLocation* defect : {sharp, healed})
                on ? defect->Show() : defect->Hide();
        });
    }

    void ShowFeature(const ZOLISpecObject_var& feature)
    {
        // Held in a local because `Append` takes the address of the name.
        const ZOLUnicodeString name = feature->GetDisplayName();
        _Bag.SetColor(ZOLColour::Cyan);
        _Bag.SetTopology(ZOLGuiBagRep::WholeBody | ZOLGuiBagRep::Vertices);
        // Runs at each pick, after the colour and the topology are set and before anything is
        // appended; `Update` comes last, once both the feature and the origin are in.
        _Bag.Initialize();
        _Bag.Append(feature, &name);
        _Bag.Append(ZOLMathO, FindResource("Origin"));
        _Bag.Update();
    }

    void ShowErrors()
    {
        ZOLGuiChecksError errors;
        errors.Append(NewError("Isolated", ZOLShapes::Points({{-10, -45, 0}, {10, 85, 0}})));
        // A segment along x from -70 to -55, so 15 long.
        errors.Append(NewError("TooShort", ZOLShapes::Segment({-70, 0, 0}, {-55, 0, 0})));

        _Errors.SetColor(ZOLColour::Magenta);
        _Errors.SetTopology(ZOLGuiBagRep::Edges | ZOLGuiBagRep::Vertices);
        _Errors.Initialize();
        _Errors.Append(&errors);
        _Errors.Update();
    }

    ZOLGuiBagRep _Bag;
    ZOLGuiCheckErrorViewer _Errors;
};

const SampleCommand flags{"Flags", SampleCommand::Group::Feedback,
                          "Flag a feature, check errors and continuity defects", [] { new FlagsCommand; }};

} // namespace
