// Creates and edits extrusions, as surfaces or as volumes, and cylinders. Both sweep something along a direction, and
// one dialog serves both.

#include "ImmersiveCommand.h"
#include "SampleCommand.h"

#include "immersive/ZOLHUXUICylinderPanelVidWidget.h"
#include "immersive/ZOLHUXUIExtrudePanelVid.h"
#include "immersive/ZOLHUXUIExtrudePanelVidWidget.h"

#include "platform/editor/ZOLCommandHeader.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLHUXUIMenuNotifications.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Context = ZOLHUXFeatureContextType;
using LimitType = ZOLHUXFeatureLimitType;
using enum ZOLHUXUIProfileVidWidget::Field;

constexpr double kInitialLength = 20.0;

// Shares the dialog and the handling of profile and direction. A derived BuildPanel needs _Feature
// first, then OpenDialog, which reads it, then Follow with the widget of its mode. From then on
// clicks choose the field to fill, and changes go straight into the feature; ShowFeature copies
// the feature back into the widget.
class SweepCommand : public ImmersiveCommand
{
public:
    using ImmersiveCommand::ImmersiveCommand;

protected:
    ZOLIHUXSweptFeature_var Swept() const { return _Feature; }

    ZOLHUXUIExtrudePanelVid& OpenDialog(ZOLHUXUIExtrudePanelVid::Mode mode)
    {
        auto* dialog = new ZOLHUXUIExtrudePanelVid(this, Swept()->GetContext());
        _Dialog = dialog;
        dialog->SetFeature(_Feature);
        dialog->SetFatherCommand(this);
        dialog->SetDirection(Swept()->GetDirection());
        dialog->Initialize(mode);
        RefreshOnTypedValues();
        return *dialog;
    }

    /// The same four events have other names in each widget.
    void Follow(ZOLHUXUIProfileVidWidget& widget, ZOLSYPEvent* profileClick, ZOLSYPEvent* directionClick,
                ZOLSYPEvent* reverse, ZOLSYPEvent* symmetry)
    {
        // Has to be set before the first ShowFeature and before the symmetry handler can run, as
        // both go through it.
        _Common = &widget;
        On(widget, profileClick, [this] { Focus(kProfile); });
        On(widget, directionClick, [this] { Focus(kDirection); });
        OnChange(widget, reverse, [this] { Swept()->SetOrientation(Opposite(Swept()->GetOrientation())); });
        OnChange(widget, symmetry, [this] { Swept()->SetSymmetry(_Common->GetMirrorStatus()); });
    }

    void SetInput(int field, const ZOLISpecObject_var& element) override
    {
        // Any field other than the profile ends in the direction here, so a derived class with
        // more fields has to sort those out first, as ExtrudeCommand does.
        if (field == kProfile)
            Swept()->SetProfile(element);
        else
            Swept()->GetDirection()->SetDirectionElement(element);
    }

    int NextField() const override
    {
        if (!Swept()->GetProfile())
            return kProfile;
        return Swept()->GetDirection()->GetDirectionElement() ? kNoField : kDirection;
    }

    bool IsComplete() const override { return Swept()->AreInputsSpecified(); }
    const char* StepOf(int field) const override { return field == kDirection ? "Direction" : nullptr; }

    void ShowFeature() override
    {
        const ZOLIHUXSweptFeature_var swept = Swept();
        _Common->SetExtruded(swept->GetProfile());
        _Common->SetDirectionFeature(swept->GetDirection());
        _Common->SetMirrorStatus(swept->IsSymmetric());
        swept->GetSecondLength()->SetUserAccess(swept->IsSymmetric() ? ZOLCke::UserAccess::ReadOnly
                                                                     : ZOLCke::UserAccess::ReadWrite);
    }

private:
    ZOLHUXUIProfileVidWidget* _Common = nullptr;
};

// Adds a point as profile and a journal entry with a radius; the order of the fields, the handling
// of inputs and the display are those of SweepCommand.
class CylinderCommand : public SweepCommand
{
    ZOL_DECLARE_RESOURCE(CylinderCommand, SweepCommand);

    using SweepCommand::SweepCommand;

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        const ZOLIHUXCylinder_var cylinder = feature;
        return ZOLHuxJournaling::WriteCreation(
            feature, "AddNewCylinder",
            {cylinder->GetProfile(), cylinder->GetRadius(), cylinder->GetFirstLength(), cylinder->GetSecondLength()});
    }

private:
    using Widget = ZOLHUXUICylinderPanelVidWidget;

    void BuildPanel() override
    {
        const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
        // An existing feature is edited as it is. A new one starts without a profile but with a
        // direction object, since SetInput and NextField call through GetDirection.
        if (!_Feature)
            _Feature = factory->CreateCylinder(nullptr, factory->CreateDirection(), kInitialLength, kInitialLength, 0);

        _Widget = OpenDialog(ZOLHUXUIExtrudePanelVid::Mode::Cylinder).GetCylinderVidWidget();
        Follow(*_Widget, Widget::ZOLHUXCylinderProfileSelectNotification(),
               Widget::ZOLHUXCylinderDirectionSelectNotification(), Widget::ZOLHUXCylinderRevDirNotification(),
               Widget::ZOLHUXCylinderSymmetryNotification());
    }

    unsigned KindsOf(int field) const override { return field == kProfile ? kPoints : kDirections; }
    void ShowFocus(int field) override { _Widget->SetHighlight(field); }

    Widget* _Widget = nullptr;
};

/// The normal of a profile that lies in one plane; for any other, the vertical.
ZOLMathVector DefaultDirectionFor(const ZOLISpecObject_var& profile)
{
    // No profile, and a profile without a body, both fall through to the vertical.
    const ZOLBody* body = profile ? profile->GetBody() : nullptr;
    // A circle carries its own plane: one lying in a plane with normal (0, 1, 0) is extruded along
    // (0, 1, 0).
    if (const ZOLCircle* circle = body ? ZOLGeoQueries::AsCircle(*body) : nullptr)
        return circle->GetPlane().GetNormal();
    if (const auto plane = body ? ZOLGeoQueries::AsPlane(*body) : std::nullopt)
        return plane->GetNormal();
    return ZOLMathK;
}

// Adds to SweepCommand two limits, each of which can run up to an element, and a context that
// makes the result a surface or a volume. A direction without an element follows the profile.
class ExtrudeCommand : public SweepCommand
{
    ZOL_DECLARE_RESOURCE(ExtrudeCommand, SweepCommand);

    using SweepCommand::SweepCommand;

    // Serves a command made directly for a context; the inherited constructors leave _NewContext
    // at Surface. The cast gives the null a type, so that it matches the pointer parameter.
    explicit ExtrudeCommand(Context context)
        : SweepCommand(static_cast<ZOLHUXUIStateCmdInfo*>(nullptr), "Extrude", 0, ZOLCommandMode::Normal),
          _NewContext(context)
    {}

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        return ZOLHuxJournaling::WriteCreation(
            feature, "AddNewExtrude", {Swept()->GetProfile(), Swept()->GetFirstLength(), Swept()->GetSecondLength()});
    }

private:
    using Widget = ZOLHUXUIExtrudePanelVidWidget;

    ZOLIHUXExtrude_var Extrude() const { return _Feature; }
    // Valid for the two limit fields only: kFirstLimit gives 1, and everything else gives 2.
    static int LimitOf(int field) { return field == kFirstLimit ? 1 : 2; }
    bool IsUpTo(int limit) const { return Extrude()->GetLimitType(limit) == LimitType::UpToElement; }

    void BuildPanel() override
    {
        if (!_Feature) {
            const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
            _Feature = factory->CreateExtrude(nullptr, factory->CreateDirection(), kInitialLength, 0);
            Swept()->SetContext(_NewContext);
            // Giving no element makes SetInput fill in the default, here the vertical, as there is
            // no profile yet.
            SetInput(kDirection, nullptr);
        }

        _Widget = OpenDialog(ZOLHUXUIExtrudePanelVid::Mode::Extrude).GetVidWidget();
        // The handlers of the combos are what shows the offsets of a volume.
        _Widget->SetPanelFirstLimitType(Extrude()->GetLimitType(1));
        _Widget->SetPanelSecondLimitType(Extrude()->GetLimitType(2));
        // These calls come before the handlers are connected, so nothing they send can reach
        // ChangeLimit, which would clear the limit elements of a feature being edited.
        _Widget->OnSelectFirstLimitCombo(nullptr, nullptr);
        _Widget->OnSelectSecondLimitCombo(nullptr, nullptr);

        Follow(*_Widget, Widget::ZOLHUXExtrudeProfileSelectNotification(),
               Widget::ZOLHUXExtrudeDirectionSelectNotification(), Widget::ZOLHUXExtrudeRevDirNotification(),
               Widget::ZOLHUXExtrudeSymmetryNotification());
        On(*_Widget, Widget::ZOLHUXExtrudeLimit1SelectNotification(), [this] { Focus(kFirstLimit); });
        On(*_Widget, Widget::ZOLHUXExtrudeLimit2SelectNotification(), [this] { Focus(kSecondLimit); });
        On(*_Widget, Widget::ZOLHUXExtrudeFirstLimitComboSelect(),
           [this] { ChangeLimit(kFirstLimit, _Widget->GetPanelFirstLimitType()); });
        On(*_Widget, Widget::ZOLHUXExtrudeSecondLimitComboSelect(),
           [this] { ChangeLimit(kSecondLimit, _Widget->GetPanelSecondLimitType()); });
        // Filling the direction with nothing brings back the default of the profile, by way of
        // SetInput.
        AddAnalyseNotificationCB(nullptr, ZOLHUXUIDefaultSelNotification::ClassName(),
                                 [this](ZOLCommand*, ZOLNotification*) { Fill(kDirection, nullptr); });
    }

    void ChangeLimit(int field, LimitType type)
    {
        Extrude()->SetLimitType(LimitOf(field), type);
        // The old element is dropped at every change of type, so a limit set to UpToElement again
        // has none and NextField asks for it.
        Extrude()->SetUpToElement(LimitOf(field), nullptr);
        if (type == LimitType::UpToElement) {
            // Symmetry and an element limit exclude each other: it is switched off here, and
            // ShowFeature keeps its button disabled as long as either limit is UpToElement.
            Extrude()->SetSymmetry(false);
            Focus(field);
        } else {
            FocusNextOr(kProfile);
        }
        Refresh();
    }

    unsigned KindsOf(int field) const override
    {
        if (field == kProfile)
            return Swept()->GetContext() == Context::Volume ? kCurves | kSurfaces : kCurves;
        return field == kDirection ? kDirections : kPoints | kSupports;
    }

    void SetInput(int field, const ZOLISpecObject_var& element) override
    {
        // The comparison needs kFirstLimit and kSecondLimit to be larger than kProfile and
        // kDirection in the enumeration.
        if (field >= kFirstLimit)
            return Extrude()->SetUpToElement(LimitOf(field), element);

        SweepCommand::SetInput(field, element);
        // Runs after a change of profile as well as of direction. Without a direction element, a
        // new planar profile turns the sweep to its own normal; a picked element is left alone.
        if (const ZOLIHUXDirection_var direction = Swept()->GetDirection(); !direction->GetDirectionElement())
            direction->SetComponents(DefaultDirectionFor(Swept()->GetProfile()));
    }

    int NextField() const override
    {
        for (int field : {kFirstLimit, kSecondLimit}) {
            // Without a profile both limits are passed over, so the base asks for the profile
            // first. With a profile, and only limit 2 waiting for its element, the result is
            // kSecondLimit, even if the direction has no element either.
            if (Swept()->GetProfile() && IsUpTo(LimitOf(field)) && !Extrude()->GetUpToElement(LimitOf(field)))
                return field;
        }
        return SweepCommand::NextField();
    }

    const char* StepOf(int field) const override
    {
        if (field == kFirstLimit || field == kSecondLimit)
            return field == kFirstLimit ? "FirstUpTo" : "SecondUpTo";
        return SweepCommand::StepOf(field);
    }

    void ShowFeature() override
    {
        // The base goes first: it puts the direction into the widget, and the text below then
        // replaces what an empty direction shows.
        SweepCommand::ShowFeature();
        const ZOLIHUXExtrude_var extrude = Extrude();
        if (!extrude->GetDirection()->GetDirectionElement())
            _Widget->SetDirectionText(FindResource("DefaultDirection"));
        _Widget->SetPanelFirstUptoElement(extrude->GetUpToElement(1));
        _Widget->SetPanelSecondUptoElement(extrude->GetUpToElement(2));
        _Widget->SetMirrorSensitivity(!IsUpTo(1) && !IsUpTo(2));

        const bool isVolume = extrude->GetContext() == Context::Volume;
        // A volume with an UpToElement limit shows its offset here; a surface shows the length
        // even then, and so does a volume with any other limit type. Each side is decided by
        // itself.
        _Widget->SetLimit1(isVolume && IsUpTo(1) ? extrude->GetUpToOffset(1) : extrude->GetFirstLength());
        _Widget->SetLimit2(isVolume && IsUpTo(2) ? extrude->GetUpToOffset(2) : extrude->GetSecondLength());
    }

    void ShowFocus(int field) override { _Widget->SetHighlight(field); }

    // Read only when BuildPanel creates a feature; an edited one keeps the context it has.
    Context _NewContext = Context::Surface;
    Widget* _Widget = nullptr;
};

const ZOLExtensionRow<ImmersiveRunCommand<ExtrudeCommand>> extrudeRow{strHUXExtrude};
const ZOLExtensionRow<ImmersiveRunCommand<CylinderCommand>> cylinderRow{strHUXCylinder};
const ZOLCommandHeader extrudeHeader{"ZOLPlenformExtrude"};

const SampleCommand extrude{"Extrude", SampleCommand::Group::Create, "Sweep a curve along a direction into a surface",
                            [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(strHUXExtrude)); }};
// Made directly and not by identifier, because the context has to be passed to the constructor.
const SampleCommand volume{"Volume", SampleCommand::Group::Create, "Extrude a closed curve into a volume",
                           [] { new ExtrudeCommand(Context::Volume); }};
const SampleCommand cylinder{"Cylinder", SampleCommand::Group::Create, "Create a cylinder around a point",
                             [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(strHUXCylinder)); }};

} // namespace
