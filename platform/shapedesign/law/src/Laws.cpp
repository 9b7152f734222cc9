/*
 * Turns nodes, pairs of a parameter and a value, into law objects that can be evaluated. Through
 * is the gate for piecewise laws: it sorts the nodes and refuses an empty or crowded list, and
 * PiecewiseLaw relies on that order and spacing without testing them again. OfType picks the nodes
 * for a type and may wrap the result so that it runs backwards. ParametersOn supplies the
 * parameters for points on a wire.
 */
#include "platform/shapedesign/law/src/Laws.h"

#include "platform/core/ZOLError.h"
#include "platform/geometry/ZOLGeoQueries.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLLaw, ZOLGeoObject);

namespace {

using Laws::Node;
using Mode = ZOLHUXImplicitLawInterpolationMode;

constexpr double kParameterResolution = 1e-9;

/// The cubic mode never overshoots, so in either mode the law's extremes are among its nodes.
class PiecewiseLaw : public ZOLLaw
{
public:
    PiecewiseLaw(std::vector<Node> nodes, Mode mode) : _Nodes(std::move(nodes)), _Mode(mode) {}

    double Eval(double parameter) const override
    {
        // Parameters outside 0 to 1 get the value at the nearer limit. Nodes may lie outside, as
        // those added for a closed curve do.
        parameter = std::clamp(parameter, 0.0, 1.0);
        // Finds the first node beyond the parameter, so a parameter that falls on a node starts
        // from that node, and the span to divide by is above zero.
        const auto next = std::ranges::upper_bound(_Nodes, parameter, {}, &Node::parameter);
        if (next == _Nodes.begin())
            return next->value;
        const Node& previous = *std::prev(next);
        if (next == _Nodes.end())
            return previous.value;
        const double span = next->parameter - previous.parameter;
        const double t = (parameter - previous.parameter) / span;
        if (_Mode == Mode::Linear)
            return std::lerp(previous.value, next->value, t);
        // A cubic through both nodes, with the slopes that SlopeAt gives there. With the two nodes
        // 0 to 10 and 1 to 20 both slopes are 0, and the parameter 0.25 gives 10 + 10 * 0.15625 =
        // 11.5625, where the linear mode gives 12.5.
        const std::size_t index = next - _Nodes.begin();
        return std::lerp(previous.value, next->value, t * t * (3 - 2 * t)) +
               span * t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
    }

    void GetRange(double& minimum, double& maximum) const override
    {
        const auto [lowest, highest] = std::ranges::minmax(_Nodes, {}, &Node::value);
        minimum = lowest.value;
        maximum = highest.value;
    }

private:
    /// Level at the ends and at a peak; elsewhere the harmonic mean of the two chords' slopes.
    double SlopeAt(std::size_t index) const
    {
        if (index == 0 || index + 1 == _Nodes.size())
            return 0;
        const auto slope = [](const Node& a, const Node& b) {
            return (b.value - a.value) / (b.parameter - a.parameter);
        };
        const double before = slope(_Nodes[index - 1], _Nodes[index]);
        const double after = slope(_Nodes[index], _Nodes[index + 1]);
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. The test for a positive product also keeps out a
        // sum of zero, as from slopes 2 and -2.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    std::vector<Node> _Nodes;
    Mode _Mode;
};

class InvertedLaw : public ZOLLaw
{
public:
    explicit InvertedLaw(ZOLLaw_var law) : _Law(std::move(law)) {}

    double Eval(double parameter) const override { return _Law->Eval(1 - parameter); }
    void GetRange(double& minimum, double& maximum) const override { _Law->GetRange(minimum, maximum); }

private:
    ZOLLaw_var _Law;
};

double ValueOf(const ZOLICkeParm_var& literal)
{
    if (!literal)
        Laws::Raise("NoValue");
    return ZOLStoredValueOf(literal);
}

ZOLLaw_var Upright(ZOLHUXBasicLawType type, const ZOLICkeParm_var& start, const ZOLICkeParm_var& end,
                   const ZOLICkeLaw_var& advanced)
{
    switch (type) {
    // None is treated as Constant. The end value is not read for either, so it may be missing.
    case ZOLHUXBasicLawType::None:
    case ZOLHUXBasicLawType::Constant:
        return Laws::Through({{0, ValueOf(start)}}, Mode::Linear);
    case ZOLHUXBasicLawType::Linear:
        return Laws::Through({{0, ValueOf(start)}, {1, ValueOf(end)}}, Mode::Linear);
    case ZOLHUXBasicLawType::SType:
        return Laws::Through({{0, ValueOf(start)}, {1, ValueOf(end)}}, Mode::Cubic);
    case ZOLHUXBasicLawType::Advanced:
        if (!advanced)
            Laws::Raise("NoLaw");
        return advanced->GetLaw();
    default:
        Laws::Raise("NoPoint");
    }
}

} // namespace

void Laws::Raise(const char* key)
{
    throw ZOLError(key, "ZOLLaw");
}

ZOLLaw_var Laws::Through(std::vector<Node> nodes, Mode mode)
{
    if (nodes.empty())
        Raise("NoPoint");
    std::ranges::sort(nodes, {}, &Node::parameter);
    const auto coincide = [](const Node& a, const Node& b) { return b.parameter - a.parameter < kParameterResolution; };
    // After sorting, comparing neighbours is enough to find two nodes at one place, which would
    // leave next to nothing to divide by in a slope.
    if (std::ranges::adjacent_find(nodes, coincide) != nodes.end())
        Raise("SamePlace");
    return MakeComponent<PiecewiseLaw>(std::move(nodes), mode);
}

ZOLLaw_var Laws::OfType(ZOLHUXBasicLawType type, const ZOLICkeParm_var& start, const ZOLICkeParm_var& end,
                        const ZOLICkeLaw_var& advanced, bool inverted)
{
    const ZOLLaw_var law = Upright(type, start, end, advanced);
    return inverted ? ZOLLaw_var(MakeComponent<InvertedLaw>(law)) : law;
}

std::vector<double> Laws::ParametersOn(const ZOLISpecObject_var& support, const ZOLListValZOLISpecObject_var& points)
{
    if (!support || !support->GetBody() || !ZOLWire::IsWire(*support->GetBody()))
        Raise("NoSupport");
    const ZOLWire wire(*support->GetBody());
    std::vector<double> parameters;
    for (const ZOLISpecObject_var& point : points) {
        const auto position = point->GetBody() ? ZOLGeoQueries::AsPoint(*point->GetBody()) : std::nullopt;
        if (!position)
            Raise("NotAPoint");
        // Keeps the order of the points, on which callers rely to match values with them; 30 along
        // a wire of length 120 gives 0.25.
        parameters.push_back(wire.AbscissaOf(*position) / wire.GetLength());
    }
    return parameters;
}
