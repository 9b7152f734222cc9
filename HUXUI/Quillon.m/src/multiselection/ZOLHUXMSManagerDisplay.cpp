/*
 * Keeps what is drawn for a multi-selection in line with the positions and states it stores. The
 * methods read those entries through Read, change previews or the show state of real features, and
 * write a new pair of lists back where entries change. The entries are ordered: real features
 * first, then the virtual ones, which are drawn through _Previews. Both validating methods go
 * through ShowChanges, while ReportGraphicAttributes passes looks from the group to the final
 * feature.
 */
#include "multiselection/ZOLHUXMSManager.h"

#include "ResultPreviews.h"

#include "platform/model/ZOLIModelEvents.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

namespace {

// A null handle gives kFail. The flag is set before the event goes out, so a listener that reads
// it gets the new state.
ZOLStatus SetShowState(const ZOLIVisProperties_var& feature, int state)
{
    if (!feature)
        return kFail;
    feature->SetHidden(state == kHidden);
    if (const ZOLIModelEvents_var events = feature)
        events->Dispatch(ZOLModifyShowAttribut(feature, state));
    return kOk;
}

/// The positions and states that go back to the multi-selection.
struct Entries
{
    // Both lists grow together, so one index means the same entry in each.
    void Append(int position, ResultState state)
    {
        positions.Append(position);
        states.Append(state);
    }

    ZOLRawCollint positions;
    ZOLListValResultState states;
};

bool Read(const ZOLIHUXMultiSel_var& multiSel, Entries& entries)
{
    return multiSel && Succeeded(multiSel->GetPositionsAndStates(entries.positions, entries.states));
}

} // namespace

ZOLStatus ZOLHUXMSManager::ZOLHUXUINoShow(const ZOLISpecObject_var& feature)
{
    return SetShowState(feature, kHidden);
}

ZOLStatus ZOLHUXMSManager::ZOLHUXUIShow(const ZOLISpecObject_var& feature)
{
    const ZOLIVisProperties_var properties = feature;
    // A feature that is already shown gives kOk without an event; a null one falls through to
    // SetShowState, which answers kFail.
    return properties && !properties->IsHidden() ? kOk : SetShowState(properties, kShown);
}

ZOLStatus ZOLHUXMSManager::ValidateManipulations(const ZOLListPtrZOLBody& bodies, bool)
{
    return ShowChanges(bodies, /*inPlace=*/false);
}

ZOLStatus ZOLHUXMSManager::ValidateTempManipulations(const ZOLListPtrZOLBody& bodies, bool)
{
    return ShowChanges(bodies, /*inPlace=*/true);
}

ZOLStatus ZOLHUXMSManager::ShowChanges(const ZOLListPtrZOLBody& bodies, bool inPlace)
{
    Entries before, after;
    ZOLListValZOLISpecObject_var realFeatures;
    if (!Read(_MultiSel, before) || Failed(_MultiSel->GetRealFeatures(realFeatures)))
        return kFail;

    const DefaultLook look(_MultiSel, _MatrixFeature);
    auto body = bodies.begin();
    // With two real features, states Unchanged, Removed, Changed, Removed, Changed and bodies b1,
    // b2: feature 2 is hidden, entry 3 takes b1, entry 4 loses its preview and its entry, entry 5
    // takes b2, and four entries are written back. Changed virtual entries alone use up bodies, so
    // the bodies must come in the order of those entries.
    for (int i = 1; i <= before.states.Size(); ++i) {
        const int position = before.positions[i];
        const ResultState state = before.states[i];
        if (i <= realFeatures.Size()) {
            if (state == ResultState::Removed)
                ZOLHUXUINoShow(realFeatures[i]);
            after.Append(position, state == ResultState::Removed ? state : ResultState::Unchanged);
        } else if (state == ResultState::Removed) {
            _Previews->RemoveElementISO(position);
        } else if (state == ResultState::Changed && body != bodies.end()) {
            _Previews->RemoveElementISO(position);
            // The old preview goes first because an in-place change hands the same position to
            // Keep. Otherwise 0 is passed, and the position that Keep returns is the one stored.
            const int newPosition = _Previews->Keep(*body++, inPlace ? position : 0);
            _Previews->AddElementISO(newPosition, look);
            after.Append(newPosition, ResultState::Unchanged);
        } else {
            // A changed entry for which no body is left lands here and stays Changed.
            after.Append(position, state);
        }
    }
    return _MultiSel->SetPositionsAndStates(&after.positions, &after.states);
}

ZOLStatus ZOLHUXMSManager::Synchronize()
{
    if (!_Previews->CanShow())
        return kFail;
    _Previews->RemoveAllElementsISO();
    Entries entries;
    if (!Read(_MultiSel, entries))
        return kFail;
    const DefaultLook look(_MultiSel, _MatrixFeature);
    for (int i = 1; i <= entries.states.Size(); ++i)
        if (entries.states[i] != ResultState::Removed)
            _Previews->AddElementISO(entries.positions[i], look);
    return kOk;
}

ZOLStatus ZOLHUXMSManager::SetVirtFeatsPreviewsToNull()
{
    Entries before, after;
    if (!Read(_MultiSel, before))
        return kFail;
    const int realCount = _MultiSel->GetNumberOfRealFeatures();
    for (int i = 1; i <= realCount; ++i)
        after.Append(before.positions[i], before.states[i]);
    for (int i = realCount + 1; i <= before.states.Size(); ++i) {
        _Previews->RemoveElementISO(before.positions[i]);
        // A virtual entry that lives on gets position 0, as its preview is gone; a Removed one
        // drops out, so the list can shrink.
        if (before.states[i] != ResultState::Removed)
            after.Append(0, ResultState::Unchanged);
    }
    return _MultiSel->SetPositionsAndStates(&after.positions, &after.states);
}

void ZOLHUXMSManager::ReportGraphicAttributes() const
{
    // A solid feature takes its look from its body.
    if (const ZOLIMf3DBehavior2_var behavior = _FinalFeature; behavior && Succeeded(behavior->IsASolid()))
        return;
    const ZOLIVisProperties_var group = _MultiSel;
    const ZOLIVisProperties_var result = _FinalFeature;
    if (!group || !result)
        return;

    using enum ZOLVisPropertyType;
    for (const auto geometry :
         {ZOLVisGeomType::Mesh, ZOLVisGeomType::Edge, ZOLVisGeomType::Line, ZOLVisGeomType::Point}) {
        if (result->IsGeomTypeDefined(geometry) != kOk)
            continue;
        for (const auto type :
             {Color, Opacity, Symbol, LineType, Width, Inheritance, Layer, Pick, LowIntensity, RenderingStyle}) {
            ZOLVisPropertiesValues values, own;
            // The group's value fills gaps only: a property the result already has is left as it
            // is.
            if (group->GetPropertiesAtt(values, type, geometry) == kOk &&
                result->GetPropertiesAtt(own, type, geometry) == kPropertyNotSet)
                result->SetPropertiesAtt(values, type, geometry);
        }
    }
}
