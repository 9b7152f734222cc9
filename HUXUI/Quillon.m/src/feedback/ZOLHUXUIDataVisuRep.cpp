/*
 * Keeps one child bag per domain in step with the requested count, and applies colour and
 * visibility to the bag a domain number selects.
 */
#include "ZOLHUXUIDataVisuRep.h"

void ZOLHUXUIDataVisuRep::SetNbDomains(int count)
{
    _Domains.resize(count);
    // The base version is named because this class's own Empty calls back into SetNbDomains; it
    // clears the child list before the loop adds the bags again.
    ZOL3DBagRep::Empty();
    for (ZOL3DBagRep_var& bag : _Domains) {
        if (!bag) {
            bag = ZOL3DBagRep::CreateRep();
            bag->SetInheritanceMode(ZOLInheritance::Colour);
        }
        AddChild(bag);
    }
}

void ZOLHUXUIDataVisuRep::EmptyDomains()
{
    for (const ZOL3DBagRep_var& bag : _Domains)
        bag->Empty();
}

void ZOLHUXUIDataVisuRep::SetDomainColor(unsigned red, unsigned green, unsigned blue, int domain)
{
    if (ZOL3DBagRep* bag = Domain(domain))
        bag->SetGraphicAttributeSet(ZOLGraphicAttributeSet(bag->GetGraphicAttributeSet()).SetRgba(red, green, blue));
}

void ZOLHUXUIDataVisuRep::SetDomainShow(bool shown, int domain)
{
    if (ZOL3DBagRep* bag = Domain(domain))
        bag->SetShowMode(shown ? ZOLShowMode::Shown : ZOLShowMode::Hidden);
}

void ZOLHUXUIDataVisuRep::Empty()
{
    EmptyDomains();
    SetNbDomains(0);
}
