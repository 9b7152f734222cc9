// The law panel's viewer: the law is sampled and drawn, with a point that the user drags along it.
//
// The horizontal coordinate is the parameter itself. Values are scaled so that the law fills the viewer.

#include "law/ZOLGuiBasicLawPanel.h"

#include "law/ZOLGuiValueEditor.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/scene/ZOL2DReps.h"
#include "platform/shapedesign/law/ZOLGmoUtilitiesLaw.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

using Type = ZOLHUXBasicLawType;
using Point = ZOLMathPoint2Df;
using enum ZOLAnchorPoint;

/// The share of their length by which the axes reach beyond the curve.
constexpr float kAxisOvershoot = 0.1F;
/// How far the vertical axis reaches above and below a law that has no amplitude.
constexpr float kFlatHalfHeight = 0.5F;

/// Adds shapes of one look to a bag.
class Pen
{
public:
    Pen(ZOL2DBagRep& bag, const ZOLGraphicAttributeSet& look) : _Bag(bag), _Look(look) {}

    void Line(Point from, Point to) const { Add(MakeComponent<ZOL2DLineRep>(from, to)); }
    void Mark(Point at) const { Add(MakeComponent<ZOL2DPointRep>(at, ZOLSymbolType::Cross)); }

    void Text(Point at, const ZOLUnicodeString& text, ZOLAnchorPoint anchor) const
    {
        Add(MakeComponent<ZOL2DAnnotationTextRep>(at, text, anchor));
    }

    void Arrow(Point tip, Point direction) const
    {
        constexpr float kHeadLength = 2, kHeadHalfAngle = 0.5F;
        Add(MakeComponent<ZOL2DArrowSymbolRep>(tip, direction, kHeadLength, kHeadHalfAngle, ZOLSymbolType::OpenArrow));
    }

private:
    void Add(ZOL2DRep_var rep) const
    {
        rep->SetGraphicAttributeSet(_Look);
        _Bag.AddChild(std::move(rep));
    }

    // The bag is held by reference, so a pen has to be made after RenewBag has replaced the bag.
    ZOL2DBagRep& _Bag;
    ZOLGraphicAttributeSet _Look;
};

ZOLGraphicAttributeSet Look(unsigned colour)
{
    return ZOLGraphicAttributeSet().SetColour(colour);
}

ZOLUnicodeString NumberText(double value)
{
    return ZOLUnicodeString().BuildFromNum(value, "%g");
}

/// Samples are kept in single precision, which a literal can exceed.
float Narrowed(double value)
{
    // Clipping keeps a huge value finite: 1e300 becomes 1e30, which leaves room below the float
    // limit of about 3.4e38 for the arithmetic that follows.
    constexpr double kLargest = 1e30;
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

// After false the two bounds mean nothing, and SampleTheLaw takes the range from the samples
// instead.
bool QueryRange(const ZOLLaw& law, double& minimum, double& maximum)
{
    try {
        law.GetRange(minimum, maximum);
        return true;
    } catch (const ZOLError&) {
        return false;
    }
}

ZOLUnicodeString TextOf(const ZOLICkeParm_var& literal)
{
    return literal ? literal->Show() : ZOLUnicodeString();
}

} // namespace

// The viewer must exist by now, unlike in DrawLawViewer, which returns without one.
void ZOLGuiBasicLawPanel::BuildViewerInteractions()
{
    _ManipulatorBag = ZOL2DBagRep::CreateRep();
    _Manipulator = MakeComponent<ZOL2DManipulator>(_Viewer, "LawManip", _ManipulatorBag,
                                                   ZOLManipulator::PlaneTranslation, ZOLManipulator::NoManipulation);
    AddAnalyseNotificationCB(_Manipulator.Get(), ZOLManipulator::GetZOLManipulate(),
                             &ZOLGuiBasicLawPanel::LawManipulatorModified);
    const std::pair<const char*, bool> highlights[] = {{ZOLManipulator::GetZOLPreactivate(), true},
                                                       {ZOLManipulator::GetZOLEndPreactivate(), false},
                                                       {ZOLManipulator::GetZOLEndManipulate(), false}};
    // The flag is copied into the callback, which runs after this local table is gone.
    for (const auto& [event, on] : highlights)
        AddAnalyseNotificationCB(_Manipulator.Get(), event, [this, on = on](auto...) { HighlightManipulator(on); });

    if (ZOLManipulator* background = _Viewer->GetDefaultBackgroundIndicator()) {
        AddAnalyseNotificationCB(background, ZOLManipulator::GetZOLContext(), &ZOLGuiBasicLawPanel::ContextMenu);
        AddAnalyseNotificationCB(background, ZOLManipulator::GetZOLEndContext(), &ZOLGuiBasicLawPanel::ContextMenuEnd);
    }
}

// Fills the samples and the range, or returns the reason for failing. An integrated law takes
// precedence over the feature, type and parameters. The law itself is not kept: drawing and
// dragging read the samples.
ZOLStatus ZOLGuiBasicLawPanel::ComputeTheLaw()
{
    ZOLGeoFactory* factory = QuillonServices::GetCurrentGeoFactory();
    _Samples.RemoveAll();
    ZOLStatus status = kOk;
    ZOLLaw_var law;
    bool created = false;
    try {
        if (_IntegratedLaw)
            law = ZOLICkeLaw_var(_IntegratedLaw)->GetLaw();
        else
            status = ZOLGmoUtilitiesLaw::ComputeZOLLaw(factory, _LawFeature, _Type, _Start.parameter, _End.parameter,
                                                       _Inverted, law, created);
        // Sampling a law that could not be made would bury the reason under a null-handle error.
        if (Succeeded(status))
            SampleTheLaw(law);
    } catch (const ZOLError& error) {
        status = ZOLError::GetReturn(ReturnKind::FromError, &error);
    }
    // This stands after the catch so that a law created for this call leaves the factory even when
    // sampling has thrown.
    if (created && factory)
        factory->Remove(law.Get());
    return status;
}

void ZOLGuiBasicLawPanel::SampleTheLaw(const ZOLLaw_var& law)
{
    double minimum = 0;
    double maximum = 0;
    const bool isForeignLaw = _Type == Type::Advanced && _LawFeature && !ZOLIHUXLaw_var(_LawFeature);
    // QueryRange comes last, so a null law is not asked, nor one whose range is sampled anyway.
    const bool sampledRange = _Type == Type::Implicit || isForeignLaw || (law && !QueryRange(*law, minimum, maximum));
    // Without a law the curve is flat at 0, unless its range is wanted: then the null handle raises the error to show.
    const auto sample = [&](float parameter) {
        _Samples.Append(law || sampledRange ? Narrowed(law->Eval(parameter)) : 0);
    };

    const int steps = static_cast<int>(1.0F / _Step);
    for (int step = 0; step <= steps; ++step)
        sample(static_cast<float>(step) * _Step);
    sample(1); // whatever the step, and even if the loop has just taken it

    _Minimum = sampledRange ? std::ranges::min(_Samples) : Narrowed(minimum);
    _Maximum = sampledRange ? std::ranges::max(_Samples) : Narrowed(maximum);
}

// Samples are counted from 1, and the last lies at 1 rather than at a multiple of the step: with a
// step of 0.3, sample 4 is at 0.9 and sample 5 at 1, not at 1.2.
float ZOLGuiBasicLawPanel::ParameterOfSample(int number) const
{
    return number == _Samples.Size() ? 1 : std::min(static_cast<float>(number - 1) * _Step, 1.0F);
}

// Interpolates between the two samples around a parameter, which must not be negative. With a step
// of 0.3, 0.95 falls between sample 4 at 0.9 and sample 5 at 1, so the result is halfway between
// their values. Fewer than two samples give nothing.
std::optional<float> ZOLGuiBasicLawPanel::ValueAt(float parameter) const
{
    if (_Samples.Size() < 2)
        return {};
    // The cap at the last sample but one keeps `before + 1` within the list.
    const int before = std::min(static_cast<int>(parameter / _Step) + 1, _Samples.Size() - 1);
    const float from = ParameterOfSample(before);
    const float to = ParameterOfSample(before + 1);
    // This also catches a doubled sample at 1, where the division below would be 0 by 0.
    if (parameter >= to)
        return _Samples[before + 1];
    return std::lerp(_Samples[before], _Samples[before + 1], (parameter - from) / (to - from));
}

// Turns a law value into a drawn height. In a viewer of 100 by 50, a law from 2 to 6 gets 0.5 / 4
// = 0.125 and is drawn from 0.25 to 0.75. A flat law counts as having amplitude 1, which avoids a
// division by 0.
float ZOLGuiBasicLawPanel::GetScale() const
{
    const double amplitude = std::abs(static_cast<double>(_Maximum) - _Minimum);
    return Narrowed(_Height / _Width / (amplitude == 0 ? 1 : amplitude));
}

// The new bag is empty and not yet in the viewer; the caller fills and adds it.
void ZOLGuiBasicLawPanel::RenewBag(ZOL2DBagRep_var& bag)
{
    if (bag)
        _Viewer->RemoveRep(bag);
    bag = ZOL2DBagRep::CreateRep();
}

// Rebuilds the whole picture. With `compute` false, the samples and range of the last computation
// are drawn again.
void ZOLGuiBasicLawPanel::DrawLawViewer(bool compute)
{
    if (!_Viewer)
        return;
    // The size is read first because GetScale and DrawFailure depend on it.
    _Viewer->GetGraphicSize(_Width, _Height);
    RenewBag(_AxesBag);
    RenewBag(_LawBag);
    if (const ZOLStatus status = compute ? ComputeTheLaw() : kOk; Failed(status))
        return DrawFailure(status);

    CreateAxesAndTextsRep();
    CreateLawRep();
    _Viewer->AddRep(_AxesBag);
    _Viewer->AddRep(_LawBag);
    // A flat law has nothing to explore, so it gets no point. Otherwise the point comes back at
    // the parameter where it was last drawn.
    if (_Type != Type::Constant && _Maximum != _Minimum)
        DrawManipulator(_ManipulatorParameter, GetScale() * std::midpoint(_Minimum, _Maximum), false);
    else
        RemoveManipulator();

    // The frame is shifted to make room for the values written left of the axis.
    constexpr float kMargin = 0.1F, kShiftPerWidth = -0.05F;
    // The box is read once the axes, curve and point have been added, so that it covers them. A
    // box from 0 to 1 is framed horizontally from -0.15 to 1.05.
    const ZOLNavigation2DViewer::Box box = _Viewer->GetGlobalBoundingBox();
    const float shift = kShiftPerWidth * (box.xMax - box.xMin);
    _Viewer->ReframeOn(box.xMin - kMargin + shift, box.xMax + kMargin + shift, box.yMin - kMargin, box.yMax + kMargin);
    _Viewer->Draw();
}

// Writes into the axes bag, which DrawLawViewer has just renewed, and uses a fixed frame of 10 by
// 10, since there is no curve to frame.
void ZOLGuiBasicLawPanel::DrawFailure(ZOLStatus status)
{
    // The point on the curve would read as a value of a law that has none.
    RemoveManipulator();
    if (const ZOLError_var error = Adopt(ZOLError::ZOLGetLastError(status))) {
        constexpr float kSide = 10, kTop = 8, kIndent = -8, kLineSpacing = 0.7F;
        const float ratio = _Height / _Width;
        const Pen texts(*_AxesBag, Look(ZOLColour::Yellow));
        // In a viewer half as high as it is wide, the text starts at x = 10 * 0.5 - 8 = -3 and
        // each line is 0.7 / 0.5 = 1.4 below the previous one.
        Point place{kSide * ratio + kIndent, kTop};
        for (const ZOLUnicodeString& line : {GetResourceText("ChaineErrorLawEval", "Law can't be evaluated"),
                                             error->GetNLSDiagnostic(), error->GetNLSAdvice()}) {
            texts.Text(place, line, TopLeft);
            place.y -= kLineSpacing / ratio;
        }
        _Viewer->AddRep(_AxesBag);
        _Viewer->ReframeOn(0, kSide, 0, kSide);
    }
    _Viewer->Draw();
}

// The horizontal axis passes through the lowest value, not through 0. For a law drawn from 0.25 to
// 0.75, the vertical axis runs from 0.25 to 0.8. A flat law has no height to take a share of,
// hence the fixed reach.
void ZOLGuiBasicLawPanel::CreateAxesAndTextsRep()
{
    const bool flat = _Maximum == _Minimum;
    const float low = GetScale() * _Minimum;
    const float high = GetScale() * _Maximum;
    const Point origin{0, flat ? low - kFlatHalfHeight : low};
    const Point top{0, flat ? low + kFlatHalfHeight : high + kAxisOvershoot * (high - low)};
    const Point right{1 + kAxisOvershoot, origin.y};

    const Pen axes(*_AxesBag, Look(ZOLColour::Green).SetThickness(2));
    axes.Arrow(top, {0, 1});
    axes.Arrow(right, {1, 0});
    axes.Line(origin, right);
    axes.Line(origin, top);
    // On a flat law the first guide would shrink to a point and the second would lie on the curve.
    if (!flat) {
        const Pen guides(*_AxesBag, Look(ZOLColour::Green).SetLineType(ZOLLineType::Dashed));
        guides.Line({1, low}, {1, high});
        guides.Line({0, high}, {1, high});
    }

    const auto [minimumText, maximumText] = RangeTexts();
    const Pen texts(*_AxesBag, Look(ZOLColour::Yellow));
    texts.Text(origin, NumberText(0), TopLeft);
    texts.Text({1, origin.y}, NumberText(1), TopRight);
    texts.Text({0.5F, origin.y}, GetResourceText("ChaineParameter", "Parameter"), TopCentre);
    texts.Text({0, low}, minimumText + " ", HalfRight);
    if (_Type != Type::Constant)
        texts.Text({0, high}, maximumText + " ", HalfRight);
    texts.Text(top, GetResourceText("ChaineAmplitude", "Amplitude"), BaseCentre);
}

// Types defined by two literals show those literals, lower value first: from 8 to 3 the rise is
// -5, so the end's text comes before the start's. Equal values give the start's text twice.
std::pair<ZOLUnicodeString, ZOLUnicodeString> ZOLGuiBasicLawPanel::RangeTexts() const
{
    if (_Type == Type::Advanced || _Type == Type::Implicit)
        return {ValueText(_Minimum), ValueText(_Maximum)};
    const double rise =
        _Type == Type::Constant ? 0 : ZOLStoredValueOf(_End.parameter) - ZOLStoredValueOf(_Start.parameter);
    return {TextOf(rise < 0 ? _End.parameter : _Start.parameter), TextOf(rise > 0 ? _End.parameter : _Start.parameter)};
}

ZOLUnicodeString ZOLGuiBasicLawPanel::ValueText(float value) const
{
    switch (GetAssociedLawMode()) {
    case ZOLHUXUsedLawMode::Length:
        return ZOLGmoUtilitiesLaw::GetLengthInCurrentUnit(value, _LawFeature);
    case ZOLHUXUsedLawMode::Angle:
        return ZOLGmoUtilitiesLaw::GetAngleInCurrentUnit(value, _LawFeature);
    default:
        return NumberText(value);
    }
}

// Each segment joins a sample to the next, so the loop stops one short of the last.
void ZOLGuiBasicLawPanel::CreateLawRep()
{
    const float scale = GetScale();
    const auto pointOf = [&](int number) { return Point{ParameterOfSample(number), scale * _Samples[number]}; };
    const Pen curve(*_LawBag, Look(ZOLColour::Red).SetThickness(2));
    for (int number = 1; number < _Samples.Size(); ++number)
        curve.Line(pointOf(number), pointOf(number + 1));
}

// Draws the point at a parameter clamped to 0..1, with its height read from the samples. The
// fallback is a drawn height, hence its division by the scale, and serves when there are too few
// samples.
void ZOLGuiBasicLawPanel::DrawManipulator(float parameter, float fallbackHeight, bool highlight)
{
    RenewBag(_ManipulatorBag);
    // The bag has just been replaced, so the manipulator must be tied to the new one.
    _Manipulator->AssociateToRep(_ManipulatorBag);

    const float scale = GetScale();
    const float x = std::clamp(parameter, 0.0F, 1.0F);
    const float value = ValueAt(x).value_or(fallbackHeight / scale);
    const Point point{x, scale * value};

    const Pen pen(*_ManipulatorBag, Look(ZOLColour::Pink).SetLineType(ZOLLineType::FinelyDotted));
    pen.Mark(point);
    pen.Line({0, point.y}, {1, point.y});
    pen.Line({x, scale * _Minimum}, {x, scale * _Maximum});
    pen.Text({x, scale * _Maximum}, NumberText(x), BaseCentre);
    pen.Text({1, point.y}, " " + ValueText(value), HalfLeft);
    _ManipulatorBag->SetHighlightMode(highlight);

    // Moves the manipulator back onto the curve, since a drag can pull it to any height.
    ZOLMathAxis2D position = _Manipulator->GetPosition();
    position.SetOrigin(point);
    _Manipulator->SetPosition(position);
    _ManipulatorParameter = x;
    _Viewer->AddRep(_ManipulatorBag);
    _Viewer->Draw();
}

// Emptying the handle makes a second call harmless and stops HighlightManipulator from touching a
// removed bag.
void ZOLGuiBasicLawPanel::RemoveManipulator()
{
    if (_ManipulatorBag)
        _Viewer->RemoveRep(std::exchange(_ManipulatorBag, nullptr));
}

// While there are samples, the horizontal part of the drag decides the new place.
void ZOLGuiBasicLawPanel::LawManipulatorModified(ZOLCommand*, ZOLNotification*, void*)
{
    const Point dragged = _Manipulator->GetPosition().GetOrigin();
    DrawManipulator(dragged.x, dragged.y, true);
}

void ZOLGuiBasicLawPanel::HighlightManipulator(bool highlight)
{
    if (_ManipulatorBag)
        _ManipulatorBag->SetHighlightMode(highlight);
    _Viewer->Draw();
}

// The items are added at each opening, and their callbacks are recorded so that ContextMenuEnd can
// remove them.
void ZOLGuiBasicLawPanel::ContextMenu(ZOLCommand*, ZOLNotification*, void*)
{
    const auto addItem = [this](const char* name, const ZOLUnicodeString& title, ViewerMenuItem which) {
        auto* item = new ZOLDlgRadioItem(_Viewer->GetContextualMenu(), name);
        item->SetTitle(title);
        item->SetFather(this);
        _ViewerMenuCallbacks.push_back(AddAnalyseNotificationCB(
            item, ZOLDlgRadioItem::GetModifyNotification(), [this, which](auto...) { CallBackContextualMenu(which); }));
    };
    addItem("item1", GetResourceText("ChaineReframeOn", "Reframe On"), ViewerMenuItem::ReframeOn);
    addItem("item2", GetResourceText("ChaineEvalStep", "Change Evaluation Step"), ViewerMenuItem::ChangeStep);
}

void ZOLGuiBasicLawPanel::ContextMenuEnd(ZOLCommand*, ZOLNotification*, void*)
{
    // The exchange leaves the list empty, so no callback is removed twice.
    for (const ZOLCallback callback : std::exchange(_ViewerMenuCallbacks, {}))
        RemoveAnalyseNotificationCB(callback);
}

// Reframing reuses the samples. Changing the step merely opens the editor, loaded with the current
// step.
void ZOLGuiBasicLawPanel::CallBackContextualMenu(ViewerMenuItem item)
{
    if (item == ViewerMenuItem::ReframeOn)
        return DrawLawViewer(false);
    _StepEditor->SetValue(_Step);
    _StepEditor->SetVisibility(Visibility::Shown);
}
