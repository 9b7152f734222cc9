// The law panel's frame for an implicit law: its points, the value at the selected one, and the interpolation.

#include "law/ZOLGuiBasicLawPanel.h"

#include "FieldMenus.h"

#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/law/ZOLGmoUtilitiesLaw.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <utility>

namespace {

// The order must match the titles given in BuildPointsList, and kColumnCount must stay last to
// give the number of columns.
enum Column { kNumberColumn, kPointColumn, kValueColumn, kColumnCount };

constexpr int kVisibleLines = 5;
constexpr int kComboCharacters = 12;

} // namespace

void ZOLGuiBasicLawPanel::BuildImplicitLawCreationFrame()
{
    // The panel's attachments are dropped first, because the new frame is added to the column and
    // SetGlobalFrameAttachment lays it all out again at the end.
    ResetGlobalFrameAttachment();
    ZOLDlgFrame* frame = _Implicit.frame = new ZOLDlgFrame(this, "FrameImplicitLaw", ZOLDlgFrame::kNoBorder);
    BuildPointsList();
    BuildValueFrame();

    ZOLDlgCombo* combo = _Implicit.interpolation = new ZOLDlgCombo(frame, "ComboInterpoMode", ZOLDlgCombo::kDropDown);
    combo->SetVisibleTextWidth(kComboCharacters);
    combo->SetLine(GetResourceText("ChaineInterpoLinear", "Linear"));
    combo->SetLine(GetResourceText("ChaineInterpoCubic", "Cubic"));
    AddAnalyseNotificationCB(combo, ZOLDlgCombo::GetComboSelectNotification(), &ZOLGuiBasicLawPanel::ModifyInterpoMode);
    ZOLDialog* label = new ZOLDlgLabel(frame, "LabInterpoMode");

    frame->SetHorizontalAttachment(1, Attachment::Centre, {_Implicit.points});
    frame->SetHorizontalAttachment(2, Attachment::Centre, {_Implicit.valueFrame});
    frame->SetHorizontalAttachment(3, Attachment::Centre, {label, combo});
    frame->SetVerticalAttachment(1, Attachment::Leading, {_Implicit.points, _Implicit.valueFrame, label});
    frame->SetVerticalAttachment(2, Attachment::Stretch, {_Implicit.points});
    SetGlobalFrameAttachment();
}

void ZOLGuiBasicLawPanel::BuildPointsList()
{
    _Implicit.points = new ZOLHUXUIMultiList(_Implicit.frame, "MultiListPointsParams");
    _Implicit.points->SetColumnContextualMenu(kPointColumn, FieldMenus::PointGroup());

    ZOLDlgMultiList* list = _Implicit.list = _Implicit.points->GiveMyDlgMultiList();
    list->SetColumnTitles({GetResourceText("ChaineNumList", "Num"), GetResourceText("ChainePointsList", "Points"),
                           GetResourceText("ChaineRadiusList", "Radius")});
    list->SetVisibleColumnCount(kColumnCount);
    list->SetVisibleLineCount(kVisibleLines);
    AddAnalyseNotificationCB(list, ZOLDlgMultiList::GetListSelectNotification(),
                             [this](auto...) { SelInPointsParamsList(); });

    auto* menu = new ZOLDlgContextualMenu(_Implicit.points, "CxtMenu", ZOLDlgContextualMenu::kTransient);
    // The menu is filled each time it is shown, since its content depends on the line under the
    // pointer.
    AddAnalyseNotificationCB(menu, ZOLDlgContextualMenu::GetVisibilityNotification(),
                             [this, menu](auto...) { SelectListPointsParamsCxtMenu(*menu); });
}

void ZOLGuiBasicLawPanel::BuildValueFrame()
{
    ZOLDlgFrame* frame = _Implicit.valueFrame =
        new ZOLDlgFrame(_Implicit.frame, "FrameParamRadiusList", ZOLDlgFrame::kNoBorder);
    // The literal gives the frame a first editor before a point is selected, because ReplaceEditor
    // can only swap an existing one. Without a factory the frame stays empty, and selecting a line
    // then changes no editor.
    if (!_TemporaryParameter) {
        const ZOLIHUXPrivateFactory_var factory = ZOLGuiBasicUtilitiesServices::GetCurrentHUXPrivateFactory();
        if (!factory)
            return;
        _TemporaryParameter = factory->CreateLengthLiteral(0, "Radius");
        _TemporaryParameter->SetLiteralActivity(false);
    }
    ZOLDialog* label = new ZOLDlgLabel(frame, "LabelParamImp");
    _Implicit.valueEditor = MakeEditor(_TemporaryParameter, frame, "FrameTempoParam");
    frame->SetHorizontalAttachment(1, Attachment::Centre, {label, _Implicit.valueEditor});
    frame->SetVerticalAttachment(1, Attachment::Leading, {label});
    frame->SetVerticalAttachment(2, Attachment::Leading, {_Implicit.valueEditor});
}

void ZOLGuiBasicLawPanel::DeleteImplicitLawCreationFrame()
{
    // All pointers to the frame and its children are cleared together, so the null tests elsewhere
    // hold while destruction is still pending. Without a frame this does nothing.
    if (ZOLDlgFrame* frame = std::exchange(_Implicit, {}).frame) {
        ResetAttachment(frame);
        frame->RequestDelayedDestruction();
    }
}

// Needs the integrated law and a frame just built, as RefreshPanel arranges.
void ZOLGuiBasicLawPanel::FillImplicitLawFrame()
{
    _Implicit.interpolation->SetSelect(static_cast<int>(_IntegratedLaw->GetInterpolationMode()) - 1);
    // A closed wire as support fixes the interpolation mode, so the combo shows it but cannot be
    // changed.
    if (const ZOLISpecObject_var support = _IntegratedLaw->GetSupport())
        _Implicit.interpolation->SetSensitivity(SensitiveIf(!ZOLGmoUtilitiesBody::IsAClosedWire(support)));

    ZOLListValZOLISpecObject_var points;
    _IntegratedLaw->GetPointsAndValues(points, _Values);
    // _Mapping gives, for each displayed line, the point's number in the law. Points and values
    // are sorted by the same mapping, so a line shows a point beside its own value.
    ZOLGmoUtilitiesLaw::GetImplicitLawMappingList(_IntegratedLaw, _Mapping);
    ZOLGmoUtilitiesLaw::SortAccordingToMappingList(_Mapping, points);
    ZOLGmoUtilitiesLaw::SortAccordingToMappingList(_Mapping, _Values);
    AddImplicitLawParamsNotifs();

    ZOLListValZOLUnicodeString numbers;
    for (int number = 1; number <= _Values.Size(); ++number)
        numbers.Append(ZOLUnicodeString().BuildFromNum(number));
    _Implicit.points->SetColumnFeatures(kPointColumn, points, 0);
    _Implicit.list->SetColumnItems(kNumberColumn, numbers, 0);
    _Implicit.list->SetColumnItems(kValueColumn, ImplicitValueTexts(), 0);
    if (_SelectedLine < _Values.Size()) {
        _Implicit.list->SetSelect(_SelectedLine);
        SelInPointsParamsList();
    }
}

void ZOLGuiBasicLawPanel::AddImplicitLawParamsNotifs()
{
    for (const ZOLISpecObject_var& value : _Values)
        _ValueCallbacks.push_back(Watch(value, &ZOLGuiBasicLawPanel::ImplicitLawParamChanged));
}

void ZOLGuiBasicLawPanel::RemoveImplicitLawParamsNotifs()
{
    // The member is emptied as the handles are taken, so a second call removes nothing twice.
    for (const ZOLCallback callback : std::exchange(_ValueCallbacks, {}))
        RemoveCallback(callback);
}

ZOLListValZOLUnicodeString ZOLGuiBasicLawPanel::ImplicitValueTexts() const
{
    ZOLListValZOLUnicodeString texts;
    for (const ZOLISpecObject_var& value : _Values) {
        const ZOLICkeParm_var parameter = value;
        // A value that is not a parameter gives an empty text, which keeps the following texts on
        // their own lines.
        texts.Append(parameter ? parameter->Show() : ZOLUnicodeString());
    }
    return texts;
}

ZOLHUXImplicitLawInterpolationMode ZOLGuiBasicLawPanel::GetImplicitLawInterpoMode() const
{
    if (!_Implicit.interpolation)
        return ZOLHUXImplicitLawInterpolationMode::Linear;
    return static_cast<ZOLHUXImplicitLawInterpolationMode>(_Implicit.interpolation->GetSelect() + 1);
}

int ZOLGuiBasicLawPanel::GetListSelectedLine() const
{
    if (!_Implicit.list || _Implicit.list->GetSelectCount() != 1)
        return 0;
    return _Mapping[_Implicit.list->GetSelect() + 1];
}

void ZOLGuiBasicLawPanel::SetListElemToNotRemove(const ZOLRawCollint& numbers)
{
    _LinesToKeep.RemoveAll();
    for (const int number : numbers) {
        if (const int line = _Mapping.Locate(number))
            _LinesToKeep.Append(line);
    }
}

void ZOLGuiBasicLawPanel::SelInPointsParamsList()
{
    if (!_Implicit.list || _Implicit.list->GetSelectCount() != 1)
        return;
    // Remembered so that FillImplicitLawFrame can select the same line after a refresh.
    _SelectedLine = _Implicit.list->GetSelect();
    if (_SelectedLine < _Values.Size())
        ReplaceEditor(_Implicit.valueEditor, _Values[_SelectedLine + 1], _Implicit.valueFrame);
    // The father is told even if the editor could not be replaced.
    SendNotifToFather(IndPointsParams);
}

void ZOLGuiBasicLawPanel::SelectListPointsParamsCxtMenu(ZOLDialog& menu)
{
    if (menu.GetVisibility() != Visibility::Shown || !_Implicit.list)
        return;
    const int line = _Implicit.list->GetContextualLine();
    // The lines to keep count from 1, hence the shift. For such a line, or outside the lines, no
    // item is added.
    if (line < 0 || _LinesToKeep.Contains(line + 1))
        return;
    AddAnalyseNotificationCB(new ZOLDlgPushItem(&menu, "RemoveItem"), ZOLDlgPushItem::GetPushBActivateNotification(),
                             &ZOLGuiBasicLawPanel::ListPointsParamsRemove);
    new ZOLDlgSeparatorItem(&menu, "Separator");
}

void ZOLGuiBasicLawPanel::ListPointsParamsRemove(ZOLCommand*, ZOLNotification*, void*)
{
    if (!_Implicit.list || _Implicit.list->GetContextualLine() < 0)
        return;
    // The clicked line is selected first, so that GetListSelectedLine can tell which point is
    // meant. The removal itself is left to the father.
    _Implicit.list->SetSelect(_Implicit.list->GetContextualLine(), true);
    SendNotifToFather(RemovePointFromList);
}

void ZOLGuiBasicLawPanel::ModifyInterpoMode(ZOLCommand*, ZOLNotification*, void*)
{
    DrawLawViewer(true);
    SendNotifToFather(ChangeInterpoMode);
}

void ZOLGuiBasicLawPanel::ImplicitLawParamChanged(ZOLNotification*)
{
    // The callbacks can outlive the list, since UpdateDrawing deletes the frame without removing
    // them. The texts are replaced in place, so no lines are added.
    if (_Implicit.list && _Implicit.list->GetLineCount() > 0)
        _Implicit.list->SetColumnItems(kValueColumn, ImplicitValueTexts(), 0, LineMode::Replace);
    DrawLawViewer(true);
}
