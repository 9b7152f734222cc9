/*
 * Turns picked elements into inputs that a feature can keep, finds where a new feature goes in a
 * shape body, and writes lengths and journal entries for the agents. The functions keep no state
 * between calls; what `AsOwnInput` returns can be matched with its source later through
 * `IsSameInput`.
 */
#include "WorkOnSupport.h"

#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLMMUIStateCommand.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

namespace WorkOnSupport {

ZOLISpecObject_var AsOwnInput(const ZOLISpecObject_var& element)
{
    if (!ZOLIMfBRep_var(element))
        return element;
    ZOLISpecObject_var copy;
    ZOLGmoUtilitiesCCP::DuplicateSpec(nullptr, element, element->GetFeatContainer(), copy, /*shareParameters=*/false);
    return copy;
}

bool IsSameInput(const ZOLISpecObject_var& input, const ZOLISpecObject_var& element)
{
    // A duplicated sub-element is a different object from its source, so comparing handles alone
    // would miss it. Two BRep elements also match when they have the same support cell.
    const ZOLIMfBRep_var copy = input;
    const ZOLIMfBRep_var source = element;
    return input == element || (copy && source && copy->GetSupportCell() == source->GetSupportCell());
}

ZOLISpecObject_var PositionIn(const ZOLISpecObject_var& tool)
{
    auto* command = ZOLSysDynamicCast<ZOLMMUIStateCommand>(ZOLCommand::GetActiveCommand());
    if (!command || !ZOLMecModServices::IsShapeBody(tool))
        return nullptr;
    const ZOLISpecObject_var feature = command->GiveMyFeature();
    // Position 0 is taken to mean that the feature is not among the tool's descendants, and then
    // no position is given.
    return feature && ZOLIDescendants_var(tool)->GetPosition(feature) != 0 ? feature : nullptr;
}

void SetLength(const ZOLICkeParm_var& literal, double length)
{
    // A literal that does not offer stored values is left as it is.
    if (const ZOLIParmAsStored_var stored = literal)
        stored->SetStoredValue(length);
}

ZOLUnicodeString ShowLength(double length, const ZOLBaseUnknown_var& context)
{
    using namespace ZOLExtremeScaleServices;
    return ShowDoubleValueAsString(length, "mm", context, DisplayMode::WithUnit);
}

void Journal(const std::function<void()>& write)
{
    if (!ZOLHuxJournaling::TstIsJournalActif())
        return;
    ZOLHuxJournaling::ForceOpenLog();
    write();
    ZOLHuxJournaling::RemiseAJourEtatLog();
}

} // namespace WorkOnSupport
