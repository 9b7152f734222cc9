/*
 * Holds what a running state command must put back or compare later: the highlight, the pick and
 * show status of the edited feature, and the lines that its orientation is measured against. The
 * two SetEdited methods note in a status whether they changed anything, and the two restoring
 * methods act on that note; when the command has a multi-selection manager, the initial statuses
 * come from the manager instead. RecordReferenceDirections has to run before the geometry is
 * edited, because CheckInputOrientations measures the final geometry against the lines stored
 * then.
 */
#include "ZOLHUXUIStateCommandDelegate.h"

#include "CommandSupport.h"
#include "ZOLHUXUIOrients.h"
#include "command/ZOLHUXUIStateCommand.h"
#include "multiselection/ZOLHUXMSManager.h"

#include "platform/core/ZOLTrace.h"
#include "platform/geometry/ZOLGeometry.h"
#include "platform/math/ZOLTolerance.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIStateCommandDelegate, ZOLBaseUnknown);

ZOLStatus ZOLHUXUIStateCommandDelegate::SaveHighlight()
{
    const ZOLHSO* highlighted = _Father.GetHSO();
    if (!highlighted)
        return kFail;
    // An empty highlight creates no saved set, and without one RestoreHighlight answers kFalse and
    // leaves the highlight as it finds it.
    if (highlighted->GetSize() == 0)
        return kOk;
    // The paths go into a set of their own because RestoreHighlight empties the live highlight
    // before refilling it.
    _SavedHighlight = MakeComponent<ZOLSO>();
    for (const ZOLPathElement_var& path : *highlighted)
        _SavedHighlight->AddElement(path.Get());
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::RestoreHighlight()
{
    ZOLHSO* highlighted = _Father.GetHSO();
    if (!_SavedHighlight)
        return kFalse;
    if (!highlighted)
        return kFail;
    highlighted->Empty();
    for (const ZOLPathElement_var& path : *_SavedHighlight)
        highlighted->AddElement(path.Get(), false);
    highlighted->EndAddElements();
    // Dropping the saved set makes the restoration happen once: a second call finds nothing saved
    // and answers kFalse.
    _SavedHighlight = nullptr;
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::SetEditedUnpickable(const ZOLISpecObject_var& feature)
{
    if (_PickStatus != PickStatus::Untouched)
        return kFalse;

    ZOLHUXMSManager* manager = _Father.GetManager();
    if (!manager) {
        // A feature that was already in no-pick becomes WasUnpickable, so that RestorePickStatus
        // does not make it pickable at the end.
        _PickStatus = _Father.ZOLHUXUIIsInNoPick(feature) ? PickStatus::WasUnpickable : PickStatus::MadeUnpickable;
        if (_PickStatus == PickStatus::MadeUnpickable)
            _Father.ZOLHUXUINoPick(feature);
        return kOk;
    }

    // Set before the steps that can fail, so a failed attempt is not repeated and a cancel still
    // goes through RestorePickStatus.
    _PickStatus = PickStatus::MadeUnpickable;
    // The manager has to store the initial statuses before the loop below changes them, since
    // RestorePickStatus asks it for them.
    if (Failed(manager->StoreInitialPickStatusForRealFeats()) || !ZOLIDescendants_var(feature))
        return kFail;
    ZOLListValZOLISpecObject_var realFeatures;
    manager->GetRealFeaturesList(realFeatures);
    for (const ZOLISpecObject_var& realFeature : realFeatures)
        _Father.ZOLHUXUINoPick(realFeature);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::SetEditedShowMode(const ZOLISpecObject_var& feature)
{
    if (_ShowStatus != ShowStatus::Untouched)
        return kFalse;

    _ShowStatus = ShowStatus::Left;
    if (ZOLHUXMSManager* manager = _Father.GetManager()) {
        // The global qualifier is needed: the member IsMultiSelection takes no argument and hides
        // the free function inside this class.
        if (Failed(manager->StoreInitialShowStatusForRealFeats()) || !::IsMultiSelection(feature))
            return kFail;
        for (const ZOLISpecObject_var& child : ListResults(feature))
            _Father.ZOLHUXUIShow(child);
    } else if (_Father.ZOLHUXUIIsInNoShow(feature) == _KeepShown) {
        // Reached when the current display is the opposite of the wanted one. With _KeepShown true
        // and the feature in no-show both sides are true and it is shown; with _KeepShown false
        // and the feature visible both are false and it is hidden. Otherwise the status stays Left
        // and there is nothing to restore.
        _ShowStatus = ShowStatus::Changed;
        if (_KeepShown)
            _Father.ZOLHUXUIShow(feature);
        else
            _Father.ZOLHUXUINoShow(feature, /*lasting=*/false);
    }
    return kOk;
}

// With a manager the argument plays no part: the real features that remain are looked up there.
// Without one, a status other than MadeUnpickable leaves the list empty and the call succeeds
// without effect. The status itself is left for the caller to reset.
ZOLStatus ZOLHUXUIStateCommandDelegate::RestorePickStatus(const ZOLISpecObject_var& feature)
{
    ZOLListValZOLISpecObject_var pickable;
    if (const ZOLHUXMSManager* manager = _Father.GetManager()) {
        if (Failed(manager->GetInitialPickStatusForRemainingRealFeats(pickable)))
            return kFail;
    } else if (_PickStatus == PickStatus::MadeUnpickable) {
        pickable.Append(feature);
    }
    for (const ZOLISpecObject_var& each : pickable)
        _Father.ZOLHUXUIPick(each);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::RestoreShowStatus(const ZOLISpecObject_var& feature)
{
    if (const ZOLHUXMSManager* manager = _Father.GetManager()) {
        ZOLListValZOLISpecObject_var hidden;
        if (Failed(manager->GetInitialShowStatusForRemainingRealFeats(hidden)))
            return kFail;
        for (const ZOLISpecObject_var& each : hidden)
            _Father.ZOLHUXUINoShow(each, /*lasting=*/true);
    } else if (_ShowStatus == ShowStatus::Changed) {
        // The reverse of what SetEditedShowMode did. Hiding is lasting here, whereas the hiding
        // during the command is not.
        if (_KeepShown)
            _Father.ZOLHUXUINoShow(feature, /*lasting=*/true);
        else
            _Father.ZOLHUXUIShow(feature);
    }
    return kOk;
}

bool ZOLHUXUIStateCommandDelegate::IsMultiSelection() const
{
    const ZOLHUXMSManager* manager = _Father.GetManager();
    return manager && ::IsMultiSelection(manager->GetMultiSel());
}

ZOLStatus ZOLHUXUIStateCommandDelegate::RecordReferenceDirections(const ZOLISpecObject_var& feature)
{
    if (!_ReferenceLines.IsEmpty())
        return Abend("Pb initialisation");
    if (IsMultiSelection())
        return RecordLinesOfChildren(feature);
    // A feature that is neither a line nor a plane gives kFalse, which is no failure:
    // _ReferenceLine stays empty and the later check has nothing to compare.
    return Failed(ComputeReferenceLine(feature, _ReferenceLine)) ? kFail : kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::RecordLinesOfChildren(const ZOLISpecObject_var& multiSel)
{
    if (!ZOLIDescendants_var(multiSel) || !::IsMultiSelection(multiSel))
        return Abend("erreur interface descendants sur multisel");
    const ZOLListValZOLISpecObject_var children = ListResults(multiSel);
    if (children.IsEmpty())
        return Abend("pas de children pour le multisel");

    ZOLList<ZOLMathLine> lines;
    for (const ZOLISpecObject_var& child : children) {
        if (!child)
            ZOLSysLogAbend("enfant de multisel null?");
        std::optional<ZOLMathLine> line;
        // One child without a line ends the recording, even with kFalse. The members are assigned
        // after the loop, so they hold either an entry for every child or nothing new.
        if (const ZOLStatus status = ComputeReferenceLine(child, line); status != kOk)
            return status;
        lines.Append(*line);
    }
    _ReferenceChildren = children;
    _ReferenceLines = std::move(lines);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::ComputeReferenceLine(const ZOLISpecObject_var& input,
                                                             std::optional<ZOLMathLine>& line)
{
    // Cleared first, so that a caller can test the line itself instead of the status, as
    // CheckInputOrientation does.
    line.reset();
    ZOLMathPoint point;
    ZOLMathDirection direction;
    switch (ZOLGmoUtilitiesBody::GetGeometryType(input)) {
    case ZOLHUXGeometryType::Line:
        if (Failed(ZOLGmoUtilitiesBody::GetTangent(input, ZOLHUXTangentPosition::AtRatio, 0.0, point, direction)))
            return kFail;
        break;
    case ZOLHUXGeometryType::Plane: {
        const ZOLIMfGeom_var geometry = input;
        const ZOLVar<ZOLPlane> plane = geometry ? geometry->GetGeometry() : nullptr;
        if (!plane || Failed(ZOLHUXGetNormale(input, point, direction)))
            return kFail;
        // The normal supplies the direction; the point that came with it is replaced by the origin
        // of the plane.
        point = plane->GetMathPlane().GetOrigin();
        break;
    }
    default:
        return kFalse;
    }
    line.emplace(point, direction);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::CheckInputOrientations(const ZOLISpecObject_var& feature, bool updateAll,
                                                               int& subCommandCount)
{
    if (_ReferenceLine)
        CheckInputOrientation(feature, *_ReferenceLine, updateAll, subCommandCount);
    if (_ReferenceLine || _ReferenceLines.IsEmpty())
        return kOk;

    const ZOLHUXMSManager* manager = _Father.GetManager();
    if (!manager)
        return Abend("pas de managerMS");
    if (!IsMultiSelection()) {
        // The group has given way to its only remaining result, which need not have been its first.
        const ZOLISpecObject_var remaining = manager->GetMultiSel();
        // Positions count from 1 and 0 means not found. If A, B and C were recorded and B remains,
        // Locate gives 2 and B is measured against the second line.
        if (const int position = _ReferenceChildren.Locate(remaining))
            CheckInputOrientation(remaining, _ReferenceLines[position], updateAll, subCommandCount);
        return kOk;
    }

    const ZOLIDescendants_var group = feature;
    if (!group)
        return Abend("pas d'adhesion a zolidescendant pour le multisel");
    ZOLRawCollint initialPositions;
    if (Failed(manager->GetRemainingRealFeatsInitialPosition(initialPositions)))
        return kFail;
    // The index is the place of a child now, the value its place at the start. With initial
    // positions 1 and 3, the second child is measured against the third recorded line. A position
    // beyond the recorded lines has no reference and is skipped.
    for (int index = 1; index <= initialPositions.Size(); ++index)
        if (const int position = initialPositions[index]; position <= _ReferenceLines.Size())
            CheckInputOrientation(group->GetChildAtPosition(index), _ReferenceLines[position], updateAll,
                                  subCommandCount);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommandDelegate::CheckInputOrientation(const ZOLISpecObject_var& input,
                                                              const ZOLMathLine& reference, bool updateAll,
                                                              int& subCommandCount)
{
    if (!input)
        return kFail;
    // Which way it points matters only to what is built on it.
    if (const ZOLStatus used = HasOtherUsers(input); used != kOk)
        return Failed(used) ? used : kOk;

    std::optional<ZOLMathLine> line;
    ComputeReferenceLine(input, line);
    // Opposite unit directions give -1 and lead to a question, equal ones give 1 and do not. An
    // input that is no longer a line or a plane has no line here and raises no question.
    if (!line || reference.GetDirection().Dot(line->GetDirection()) >= ZOLTolerance().EpsgForRelativeTest())
        return kOk;

    auto* question = new ZOLHUXUIOrients("ZOLHUXUIOrients", 0, ZOLCommandMode::FromSelection);
    question->SetOrientationData(input, reference, *line, updateAll,
                                 _Father.GetStartMode() == ZOLCommandMode::FromSelection);
    // UpdateOKAction reads this count and starts no repetition while a question is open.
    ++subCommandCount;
    return kOk;
}

/// Its own father does not count, nor do the other members of the multi-selection that it belongs to.
ZOLStatus ZOLHUXUIStateCommandDelegate::HasOtherUsers(const ZOLISpecObject_var& input) const
{
    const ZOLISpecScan_var scan = input;
    if (!scan)
        return Abend("impossible de recuperer l'interface ZOLISpecScan");

    const ZOLISpecObject_var father = input->GetFather();
    // The manager is fetched only when the father is a multi-selection. For any other father it
    // stays null, and a feature under the same father then counts as a user.
    const ZOLHUXMSManager* manager = ::IsMultiSelection(father) ? _Father.GetManager() : nullptr;
    ZOLListValZOLISpecObject_var users = scan->ListUsers();
    users.RemoveIf([&](const ZOLISpecObject_var& user) {
        return user == father || (manager && (user == manager->GetMatrixFeature() || user->GetFather() == father));
    });
    return users.IsEmpty() ? kFalse : kOk;
}
