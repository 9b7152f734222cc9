// The line panel's types, frames and inputs.

#include "immersive/ZOLHUXUILinePanelVidWidget.h"

#include "WidgetSupport.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <algorithm>

IMPLEMENT_WIDGET(ZOLHUXUILinePanelVidWidget);

using enum ZOLHUXLineType;

namespace {

constexpr double kMetresPerModelUnit = 0.001;

/// The type whose button and frame show this one.
ZOLHUXLineType ShownAs(ZOLHUXLineType type)
{
    // BiTangent shares the button and frame of Tangent; GetCurrentLine tells the two apart by the
    // tangent combo.
    return type == BiTangent ? Tangent : type;
}

ZOLICkeParm_var NewLiteral(const char* type, const char* name, double value)
{
    ZOLICkeParm_var literal = InstanciateLitteral(type, ZOLGuiBasicUtilitiesServices::GetCurrentContainer(), name);
    Vid::SetStoredValue(literal, value);
    return literal;
}

ZOLICkeParm_var NewLength(ZOLHUXLineType type, const char* name, double value)
{
    ZOLICkeParm_var length = NewLiteral("Longueur", name, value);
    // These lengths prolong the line beyond its two points; they cannot shorten it.
    if (type == PointPoint)
        length->GetManipulator()->SetRange(0.0, ZOLIParmManipulator::Bound::Included, 0.0,
                                           ZOLIParmManipulator::Bound::None);
    return length;
}

} // namespace

ZOLHUXUILinePanelVidWidget::ZOLHUXUILinePanelVidWidget(ZOLCommand*) : _DefaultValues(Vid::DefaultValuesOfCurrentPart())
{
    Vid::UseOwnStyle(*this, "Default");
}

ZOLHUXUILinePanelVidWidget::ZOLHUXUILinePanelVidWidget()
{
    SetTemplateName("Default");
}

ZOLHUXUILinePanelVidWidget::~ZOLHUXUILinePanelVidWidget() = default;

void ZOLHUXUILinePanelVidWidget::GetResourceValueFromKey(const ZOLString& key, ZOLUnicodeString& text) const
{
    text = ZOLMsgCatalog::BuildMessage("ZOLHUXUILinePanel", key);
}

// Types

int ZOLHUXUILinePanelVidWidget::GetSelectedIndex() const
{
    const auto checked = std::ranges::find_if(_TypeButtons, Vid::IsChecked);
    // With no button checked the answer is 0, which cannot be told from the first type being
    // selected.
    return checked == _TypeButtons.end() ? 0 : static_cast<int>(checked - _TypeButtons.begin());
}

int ZOLHUXUILinePanelVidWidget::GetType(ZOLHUXLineType type) const
{
    // A type missing from kTypes is found at its end, and that index, like any other from
    // _TypeCount up, becomes 0. The last entry counts only when the panel was built for Explicit,
    // because BuildPanel raises _TypeCount by one in that case.
    const auto index = static_cast<int>(std::ranges::find(kTypes, type) - kTypes.begin());
    return index < _TypeCount ? index : 0;
}

const ZOLHUXUILinePanelVidWidget::Frame& ZOLHUXUILinePanelVidWidget::FrameOf(ZOLHUXLineType type) const
{
    // The call to at() throws for a type that has no frame, so callers must pass one that does.
    return _Frames.at(std::ranges::find(kTypes, ShownAs(type)) - kTypes.begin());
}

ZOLHUXLineType ZOLHUXUILinePanelVidWidget::GetCurrentLine() const
{
    const ZOLHUXLineType type = kTypes[GetSelectedIndex()];
    return type == Tangent && Vid::SelectedIndex(_TangentCombo) == kBiTangentMode ? BiTangent : type;
}

void ZOLHUXUILinePanelVidWidget::SetLineTypeIcon(int index)
{
    Vid::SetChecked(_TypeButtons[index], true);
}

void ZOLHUXUILinePanelVidWidget::ChangeType(ZOLHUXLineType type)
{
    const int index = GetType(type);
    // For another type this only announces the wish; the button, the frame and _CurrentIndex stay
    // as they are until the command answers.
    if (index == _CurrentIndex)
        SetLineTypeIcon(index);
    else
        ThrowNotifs(kTypes[index]);
}

void ZOLHUXUILinePanelVidWidget::SetCurrentLine(ZOLHUXLineType type, int highlight, int)
{
    // The comparison is with the checked button, not with _CurrentIndex, which may differ from it.
    const int selected = GetSelectedIndex();
    if (const int target = GetType(type); target != selected) {
        // ChangeType stores the lengths under _CurrentIndex, so it must name the type being left.
        // Going from button 0 to target 3, the values are stored for kTypes[0] before the frame of
        // kTypes[3] is built.
        _CurrentIndex = selected;
        ImposeType(target);
    }
    // This is set last because ImposeType ends in ApplyPendingHighlight, which would use up the
    // value and clear it.
    _PendingHighlight = highlight;
}

void ZOLHUXUILinePanelVidWidget::SetSelectIndex(int index)
{
    // The current index, a negative one and one past the offered types are ignored without an
    // announcement.
    if (index != _CurrentIndex && index >= 0 && index < _TypeCount)
        ImposeType(index);
}

void ZOLHUXUILinePanelVidWidget::ImposeType(int index)
{
    // Without its button the type could not be told from the one that is selected.
    if (!_TypeButtons[index])
        return;
    // The button goes first because ChangeType reads the new type from it, while _CurrentIndex
    // still has to name the old type there. The event goes last, when the new frame is complete.
    SetLineTypeIcon(index);
    ChangeType();
    _CurrentIndex = index;
    ThrowNotifs(kTypes[index]);
}

void ZOLHUXUILinePanelVidWidget::ChangeType()
{
    const ZOLHUXLineType type = kTypes[GetSelectedIndex()];
    // The values are saved before ForgetParameters sets the three parameters to null; the new
    // frame creates its own from the saved numbers.
    StoreValues(kTypes[_CurrentIndex]);
    ForgetParameters();
    _OnSupport = false;
    _Mirrored = false;
    // This has to precede BuildFrame, whose ClearFrame empties _Inputs and _SupportElement. The
    // third place takes the support if there is one and the third input otherwise.
    ChangeFeatureType(type, {_Inputs[0], _Inputs[1], _SupportElement ? _SupportElement : _Inputs[2], _Inputs[3]});

    RemoveLabels();
    BuildFrame(type);
    ApplyPendingHighlight();

    // These come after BuildFrame because it replaces _Roles, and the states must reach the
    // controls of the new frame.
    Vid::SetEnabled(_Roles.symmetry, GetLengthType() == ZOLHUXLineLengthType::Length);
    Vid::SetEnabled(_Roles.reverse, !GetBiTangentStatus() && GetLengthType() != ZOLHUXLineLengthType::Infinite);
    Vid::SetChecked(_Roles.repeat, _Repeat);
}

void ZOLHUXUILinePanelVidWidget::ChangeFeatureType(ZOLHUXLineType type, const ZOLListValZOLISpecObject_var& inputs)
{
    // The feature is given a pointer to this member's own storage, cleared first so that nothing
    // from the former type remains in it.
    _Combination = {};
    if (_Line)
        _Line->ChangeType(type, inputs, _Combination.data());
}

ZOLIHUXLine_var ZOLHUXUILinePanelVidWidget::LineIfOfType(ZOLHUXLineType type) const
{
    // BiTangent and Explicit end in the default case, so callers must test the result before they
    // set lengths or symmetry.
    switch (type) {
    case PointPoint:
        return ZOLIHUXLinePtPt_var(_Line);
    case PointDirection:
        return ZOLIHUXLinePtDir_var(_Line);
    case Angle:
        return ZOLIHUXLineAngle_var(_Line);
    case Tangent:
        return ZOLIHUXLineTangency_var(_Line);
    case Normal:
        return ZOLIHUXLineNormal_var(_Line);
    case Bisecting:
        return ZOLIHUXLineBisecting_var(_Line);
    default:
        return nullptr; // the other types have no lengths of their own
    }
}

// Frames

void ZOLHUXUILinePanelVidWidget::BuildPanel(ZOLHUXLineType type)
{
    // The count comes first because GetType, used below, turns indices beyond it into 0.
    _TypeCount = type == Explicit ? kFrameCount + 1 : kFrameCount;
    if (type == Explicit)
        Vid::SetVisible(_TypeButtons.back(), true);
    // The last-used values are read before the frame is built, since its lengths and angle are
    // created from them.
    ReadValues();

    const bool restore = type == kLastUsedType && _DefaultValues;
    // BuildFrame finishes by applying _LengthType, so the remembered one must be in place by then.
    if (restore && ZOLUILevelManager::YAR_INFINITE_LINE())
        _LengthType = static_cast<ZOLHUXLineLengthType>(_DefaultValues->GetLineLengthType());

    // A panel that restores the last type is built as PointPoint first and then moved on. If Angle
    // was remembered, SetCurrentLine below rebuilds the panel for Angle and announces it.
    const ZOLHUXLineType first = type == kLastUsedType ? PointPoint : type;
    // The button is checked before BuildFrame, which would otherwise find another type selected
    // and impose this one by itself.
    SetLineTypeIcon(GetType(ShownAs(first)));
    BuildFrame(first);
    ApplyPendingHighlight();

    if (restore) {
        const ZOLHUXLineType lastUsed = ShownAs(static_cast<ZOLHUXLineType>(_DefaultValues->GetLineType()));
        // `SetCurrentLine` announces only a type other than the one just built.
        if (lastUsed == PointPoint)
            ThrowNotifs(PointPoint);
        SetCurrentLine(lastUsed, kNoField);
    }
    // BuildFrame unchecks the symmetry box, so its state is put back from _Mirrored.
    Vid::SetChecked(_Roles.symmetry, _Mirrored);
}

void ZOLHUXUILinePanelVidWidget::BuildFrame(ZOLHUXLineType type, int)
{
    _CurrentIndex = GetType(ShownAs(type));
    ClearFrame();
    // With the right button already checked, this merely keeps the pending highlight. Otherwise it
    // imposes the type, and the nested BuildFrame then finds the button in place, which ends the
    // recursion.
    SetCurrentLine(ShownAs(type), _PendingHighlight);

    // Layouts that go through BuildCommonLayout replace this with the role of their own frame; it
    // stays in force for Explicit, which does not.
    _Roles.startUpTo = FrameOf(type == PointPoint ? PointPoint : PointDirection).startUpTo;
    BuildFrameLayout(type);

    Vid::SetChecked(_Roles.symmetry, false);
    Vid::SetEnabled(_Roles.nextSolution, true);
    // This needs the roles and lengths that the layout has just set up, so it comes last.
    SetLengthType(_LengthType);
}

void ZOLHUXUILinePanelVidWidget::ClearFrame()
{
    // The roles that are kept here last until a layout names others.
    _Roles = {.inputs = {_Roles.inputs[0], nullptr, _Roles.inputs[2], nullptr},
              .endUpTo = _Roles.endUpTo,
              .lengthTypes = _Roles.lengthTypes,
              .symmetry = _Roles.symmetry};
    RemoveCallbacks();
    _Inputs = {};
    _SupportElement = nullptr;
}

void ZOLHUXUILinePanelVidWidget::BuildFrameLayout(ZOLHUXLineType type)
{
    switch (type) {
    case PointPoint:
        return BuildPtPtFrameLayout();
    case PointDirection:
        return BuildPtDirFrameLayout();
    case Angle:
        return BuildAngleFrameLayout();
    case Tangent:
        return BuildTangentFrameLayout(kMonoTangentMode);
    case BiTangent:
        return BuildTangentFrameLayout(kBiTangentMode);
    case Normal:
        return BuildNormalFrameLayout();
    case Bisecting:
        return BuildBisectingFrameLayout();
    case Explicit:
        return BuildExplicitFrameLayout();
    }
}

void ZOLHUXUILinePanelVidWidget::BuildCommonLayout(ZOLHUXLineType type)
{
    _Roles = FrameOf(type);
    BuildLengths(type);
    // Dropping the angle keeps AddCallBacks below from following a parameter that the frame does
    // not show.
    if (type != Angle)
        _Angle = nullptr;
    AddCallBacks();
}

void ZOLHUXUILinePanelVidWidget::BuildLengths(ZOLHUXLineType type)
{
    // Point-point lengths are remembered apart from those of the other types, so a change of type
    // does not mix the two pairs.
    const Lengths& values = type == PointPoint ? _PointPointLengths : _OtherLengths;
    // A remembered value of 20 goes to a volatile length as 20 * 0.001 = 0.02, but to NewLength as
    // 20.
    const auto make = [&](const char* name, const char* volatileName, double value) {
        return type == BiTangent
                   ? ZOLExtremeScaleServices::CreateVolatileLength(_Line, volatileName, value * kMetresPerModelUnit)
                   : NewLength(type, name, value);
    };

    // Lengths that exist already, for example from SetLitteraux, are kept and not handed to the
    // feature again. This must be noted before the missing ones are created.
    const bool isNew = !_Start || !_End;
    if (!_Start)
        _Start = make("Start", "L1vol", values.start);
    if (!_End)
        _End = make("End", "L2vol", values.end);
    Vid::ShowParameter(*this, _Start, FrameOf(type).startLength, "StartDimParmCtrl");
    Vid::ShowParameter(*this, _End, FrameOf(type).endLength, "EndDimParmCtrl");

    if (const ZOLIHUXLine_var line = LineIfOfType(type); line && isNew)
        line->SetLengths(_Start, _End);
}

void ZOLHUXUILinePanelVidWidget::BuildPtDirFrameLayout()
{
    BuildCommonLayout(PointDirection);

    // A line that is being edited has its direction already, and one that has just changed its type has none.
    const ZOLIHUXLinePtDir_var line = _Line;
    if (line)
        _Direction = line->GetDirection();
    if (!_Direction) {
        _Direction = Vid::NewDirection();
        if (line)
            line->SetDirection(_Direction);
    }
    Vid::ShowDirection(_DirectionSelector, _Direction);
}

void ZOLHUXUILinePanelVidWidget::BuildAngleFrameLayout()
{
    // The angle has to exist before BuildCommonLayout, which ends by subscribing to whichever
    // parameters are not null.
    const bool isNew = !_Angle;
    if (isNew)
        _Angle = NewLiteral("Angle", "Angle", _AngleValue);
    BuildCommonLayout(Angle);
    Vid::ShowParameter(*this, _Angle, _AngleControl, "AngleParmCtrl");
    if (const ZOLIHUXLineAngle_var line = _Line; line && isNew)
        line->SetAngle(_Angle);

    Vid::SetChecked(_Roles.onSupport, _OnSupport);
    if (_StartMode == ZOLCommandMode::FromSelection) {
        Vid::SetEnabled(_Roles.repeat, false);
        Vid::SetChecked(_Roles.repeat, false);
    }
}

// If the bi-tangent mode was reported before, SetBiTangentStatus restores the controls without
// announcing the mode a second time.
void ZOLHUXUILinePanelVidWidget::BuildTangentFrameLayout(TangentMode mode)
{
    BuildCommonLayout(mode == kBiTangentMode ? BiTangent : Tangent);
    // The frame comes back in the mode in which the user left it.
    if (mode == kBiTangentMode || _ReportedTangentMode == kBiTangentMode)
        SetBiTangentStatus(true, false);
}

void ZOLHUXUILinePanelVidWidget::BuildNormalFrameLayout()
{
    // This frame has no third input, and leaves that role where it was.
    ZOLBvkVidSelector* earlierThird = _Roles.inputs[kThird - 1];
    // The whole of _Roles is overwritten here, hence the copy taken before and put back after.
    BuildCommonLayout(Normal);
    _Roles.inputs[kThird - 1] = earlierThird;
}

void ZOLHUXUILinePanelVidWidget::SetExplicitMath(const ZOLMathPoint& point, const ZOLMathDirection& direction)
{
    // The values are only stored; the editors take them when the explicit layout is built, so this
    // must be called before that.
    _ExplicitPoint = point;
    _ExplicitDirection = direction;
}

void ZOLHUXUILinePanelVidWidget::BuildExplicitFrameLayout()
{
    Vid::ShowExplicitPoint(_ExplicitEditor, _ExplicitPoint, _Line);
    const double components[] = {_ExplicitDirection.GetX(), _ExplicitDirection.GetY(), _ExplicitDirection.GetZ()};
    for (size_t axis = 0; axis < _ComponentEditors.size(); ++axis) {
        if (_ComponentEditors[axis])
            _ComponentEditors[axis]->SetValue(components[axis]);
    }
}

// Inputs

ZOLBvkVidSelector* ZOLHUXUILinePanelVidWidget::SelectorOf(int field) const
{
    switch (field) {
    case kFirst:
    case kThird:
    case kFourth:
        // Fields count from 1 and the array from 0, so kThird reads inputs[2]; the four input
        // fields must stay consecutive.
        return _Roles.inputs[field - 1];
    case kSecond:
        // A frame without a second input takes a direction in that place, so its selector answers
        // for the field.
        return _Roles.inputs[1] ? _Roles.inputs[1] : _DirectionSelector;
    case kStartUpTo:
        return _Roles.startUpTo;
    case kEndUpTo:
        return _Roles.endUpTo;
    case kSupport:
        return _Roles.support;
    default:
        return nullptr;
    }
}

void ZOLHUXUILinePanelVidWidget::SetElemFeature(const ZOLISpecObject_var& element, int field)
{
    if (field < kFirst || field > kEndUpTo)
        return;
    if (field <= kFourth)
        _Inputs[field - 1] = element;

    const ZOLHUXLineType type = GetCurrentLine();
    // In the remaining types the third field is the support, and the element is then held both in
    // _Inputs[2] and in _SupportElement.
    if (field == kThird && type != Angle && type != Normal && type != Explicit)
        _SupportElement = element;
    Vid::ShowElement(SelectorOf(field), element);
}

void ZOLHUXUILinePanelVidWidget::RemoveLabels()
{
    // Only the display is emptied; the stored inputs and support keep their elements.
    for (ZOLBvkVidSelector* selector : _Selectors)
        Vid::ShowElement(selector, nullptr);
}

void ZOLHUXUILinePanelVidWidget::SetGeodesicFeature(const ZOLISpecObject_var& support)
{
    // A frame without a third selector ignores the support altogether and leaves the stored one
    // unchanged.
    if (ZOLBvkVidSelector* selector = SelectorOf(kThird)) {
        _SupportElement = support;
        selector->AddElement(support);
    }
}

void ZOLHUXUILinePanelVidWidget::SetAppropriateText(ZOLHUXLineType type, bool none)
{
    if (type == Angle || type == BiTangent)
        Vid::SetEmptyText(FrameOf(PointPoint).support, none ? "None" : "Plane");
}

void ZOLHUXUILinePanelVidWidget::SetHighlight(int field)
{
    // The field is remembered so that a frame built next can give the focus back to the same
    // input.
    _PendingHighlight = field;
    ResetHighlight();
    Vid::SetFocus(SelectorOf(field), true);
}

void ZOLHUXUILinePanelVidWidget::ResetHighlight()
{
    for (ZOLBvkVidSelector* selector : _Selectors)
        Vid::SetFocus(selector, false);
}

void ZOLHUXUILinePanelVidWidget::ApplyPendingHighlight()
{
    SetHighlight(_PendingHighlight);
    // SetHighlight has just stored the field again, so it is cleared here, after the call and not
    // before.
    _PendingHighlight = kNoField;
}
