#pragma once

#include "platform/scene/ZOL3DReps.h"

#include <vector>

/// One point of a value cloud.
class ZOLHUXUIDataVisuPoint : public ZOL3DPointRep
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuPoint, ZOL3DPointRep);

    ZOLHUXUIDataVisuPoint(const ZOLMathPointf& point, double value, ZOLSymbolType symbol)
        : ZOL3DPointRep(point, symbol), _Value(value)
    {}

    double GetValue() const { return _Value; }

private:
    double _Value;
};

/// A value cloud: one child bag for each domain, which colours, shows and hides its points.
///
/// Domains count from 0, and one that does not exist is passed over. The points are only lent: empty the domains
/// before the points die.
class ZOLHUXUIDataVisuRep : public ZOL3DBagRep
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuRep, ZOL3DBagRep);

    /// The domains that remain keep their points and their look.
    void SetNbDomains(int count);
    int GetNbDomains() const { return static_cast<int>(_Domains.size()); }

    void AddPointToDomain(ZOL3DPointRep& point, int domain)
    {
        if (ZOL3DBagRep* bag = Domain(domain))
            bag->LendChild(point);
    }
    void EmptyDomains();
    void SetDomainColor(unsigned red, unsigned green, unsigned blue, int domain);
    void SetDomainShow(bool shown, int domain);

    /// Leaves no domain.
    void Empty() override;

private:
    ZOL3DBagRep* Domain(int domain) const
    {
        return domain >= 0 && domain < GetNbDomains() ? _Domains[domain].Get() : nullptr;
    }

    std::vector<ZOL3DBagRep_var> _Domains;
};
