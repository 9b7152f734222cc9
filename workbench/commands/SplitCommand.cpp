// Cuts a line and keeps the side on which the user picked it.

#include "workbench/commands/FeedbackSample.h"
#include "workbench/commands/SampleCommand.h"

#include "feedback/ZOLGuiBagRep.h"
#include "feedback/ZOLGuiSplitTrim.h"

#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/split/ZOLIHUXSplit.h"

namespace {

// Builds the split while the user picks. Take stores a pick in the active field and, once both
// fields are filled, Preview rebuilds the cut and sets _Cuts, on which the OK button and the
// status bar depend.
class SplitCommand : public FeedbackSample
{
    ZOL_DECLARE_RESOURCE(SplitCommand, FeedbackSample);

    SplitCommand() : FeedbackSample("Split") {}

    ZOLISpecObject_var GiveMyFeature() override { return _Split; }

    bool OkAction(void*) override
    {
        const ZOLISpecObject_var set = ZOLIPrtPart_var(QuillonServices::GetCurrentPart())->GetCurrentTool();
        // The insertion is tried only after a successful update. If either fails, the method
        // returns false before the cut element is hidden.
        if (Failed(GiveMyFeature()->Update()) || Failed(ZOLInsertInTool(_Split, set)))
            return false;
        QuillonServices::ZOLHUXUINoShowParent(_Split->GetElementToCut());
        return true;
    }

private:
    void Start() override
    {
        _Split = ZOLCreateSplit(ZOLIContainer::GetCurrent());
        _Services.SetFeature(_Split);
        _Result.SetColor(ZOLColour::Green);
        _Result.SetThickness(4);

        _Element = AddField("Element");
        _Cutter = AddField("Cutter");
        _Status = GiveMyPanel()->AddControl<ZOLDlgLabel>("Status");
        GiveMyPanel()->SetOKSensitivity(Sensitivity::Off);
        Select(_Element);
        // The status bar asks for OK once the cut is made, and for another element while the cutting one misses.
        const auto both = [this] { return _Element->GetFeature() && _Cutter->GetFeature(); };
        // Ready stands before Missed because both conditions hold after a successful cut: _Cuts is
        // set only when the two fields are filled.
        OnPick("ZOLIMfGeom", [this](const ZOLISpecObject_var& feature, const auto& path) { Take(feature, path); },
               {{"Ready", [this] { return _Cuts; }}, {"Missed", both}});
    }

    ZOLHUXUISelector* AddField(const char* name)
    {
        ZOLHUXUISelector* field = GiveMyPanel()->AddField(name);
        AddAnalyseNotificationCB(field->GetEditor(), field->GetEditor()->GetListSelectNotification(),
                                 [=, this](auto...) { Select(field); });
        return field;
    }

    // Keeps one field active at a time; the next pick goes there.
    void Select(ZOLHUXUISelector* field)
    {
        _Active = field;
        (field == _Element ? _Cutter : _Element)->ClearSelect();
        field->SetSelect();
    }

    void Take(const ZOLISpecObject_var& feature, const ZOLPathElement& path)
    {
        _Active->SetFeature(feature);
        GiveMyPanel()->ShowHeldIn(GetHSO());
        if (_Active == _Element) {
            _Split->SetElementToCut(feature);
            // The path records where the element was picked, which BuildPickedSide later needs to
            // tell the two sides apart. The cutting element needs no such record.
            _Services.StorePickingInformation(feature, &path);
            Select(_Cutter);
            // With a cutter already present, Preview writes the status below instead. After a
            // cutter pick the field stays active, so another pick replaces it.
            if (!_Cutter->GetFeature())
                _Status->SetTitle(FindResource("PickCutter"));
        } else {
            _Split->SetCuttingElement(feature);
        }
        if (_Element->GetFeature() && _Cutter->GetFeature())
            Preview();
    }

    // Finds the side by trial: it builds the Start side and asks whether the pick lies on it. If
    // so, that result stands; if not, End is built. A failed first update or a failed query
    // returns the status of the first update.
    ZOLStatus BuildPickedSide()
    {
        _Split->SetKeptSide(ZOLKeptSide::Start);
        const ZOLStatus status = GiveMyFeature()->Update();
        bool picked = false;
        if (Failed(status) || Failed(_Services.IsSpecUnderPickingSpec(_Split, _Element->GetFeature(), picked)) ||
            picked)
            return status;
        _Split->SetKeptSide(ZOLKeptSide::End);
        return GiveMyFeature()->Update();
    }

    void Preview()
    {
        // Clears the previous diagnosis before the new build produces its own.
        _Services.CleanBuildDiagnosis();
        const ZOLStatus status = BuildPickedSide();
        _Services.VisualizeBuildDiagnosisData(status);

        // An update can succeed and still leave a diagnosis. Then OK stays available, but the
        // result is not displayed and, without an update error, the status reads "KeptWhole".
        const bool isPlainSuccess = Succeeded(status) && !ZOLIHUXBuildDiagnosis_var(_Split)->GetDiagnosis();
        const ZOLMfErrUpdate_var error = ZOLIUpdateError_var(_Split)->GetUpdateError();
        _Status->SetTitle(error ? error->GetDiagnostic() : FindResource(isPlainSuccess ? "Kept" : "KeptWhole"));
        _Cuts = Succeeded(status);
        GiveMyPanel()->SetOKSensitivity(SensitiveIf(_Cuts));
        _Result.Set(isPlainSuccess ? GiveMyFeature() : nullptr);
    }

    ZOLIHUXSplit_var _Split;
    ZOLGuiSplitTrim _Services;
    ZOLGuiBagRep _Result;
    ZOLHUXUISelector* _Element = nullptr;
    ZOLHUXUISelector* _Cutter = nullptr;
    ZOLHUXUISelector* _Active = nullptr;
    ZOLDialog* _Status = nullptr;
    /// The cut is made, and OK can be pressed.
    bool _Cuts = false;
};

const SampleCommand split{"Split", SampleCommand::Group::Feedback, "Cut a line, and see why a cut fails",
                          [] { new SplitCommand; }};

} // namespace
