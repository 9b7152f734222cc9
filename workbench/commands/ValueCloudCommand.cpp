// Shows the heights of a rippled sheet as a cloud of coloured points.

#include "workbench/commands/FeedbackSample.h"
#include "workbench/commands/SampleCommand.h"

#include "feedback/ZOLHUXUIDataVisualization.h"

namespace {

// Shared by the ripples and the colour scale, so that both change together when it is edited.
constexpr double kAmplitude = 10;

// Samples 55 by 55 points around (15, 5), since the indices run from -27 to 27. The height depends
// on the distance from that middle: 10 at the middle itself, and -10 at a distance of 27.5, half a
// wavelength away.
void AddRipples(ZOLHUXUIDataVisualization& cloud)
{
    constexpr int kHalfSide = 27;
    constexpr double kSpacing = 1.8;
    constexpr double kWavelength = 55;
    ZOLListValZOLMathPoint points;
    ZOLRawColldouble heights;
    for (int i = -kHalfSide; i <= kHalfSide; ++i) {
        for (int j = -kHalfSide; j <= kHalfSide; ++j) {
            const double height = kAmplitude * std::cos(2 * kPi * kSpacing * std::hypot(i, j) / kWavelength);
            points.Append({15 + kSpacing * i, 5 + kSpacing * j, height});
            // Appended in step with the point, so that a height and its point have the same index
            // in the two lists.
            heights.Append(height);
        }
    }
    cloud.AddPoints(points, heights);
}

class ValueCloudCommand : public FeedbackSample
{
    ZOL_DECLARE_RESOURCE(ValueCloudCommand, FeedbackSample);

    ValueCloudCommand() : FeedbackSample("ValueCloud") {}

private:
    void Start() override
    {
        auto* cloud = AddSymbol<ZOLHUXUIDataVisualization>();
        cloud->SetScale(-kAmplitude, kAmplitude);
        cloud->SetNbDomains(4);
        cloud->SetTitle(FindResource("Height"));
        cloud->SetSuffix("mm");
        AddRipples(*cloud);
        // The pointer is copied into the lambdas, because the local variable is gone once Start
        // returns.
        AddSwitch("Shown", true, [=](bool on) { on ? cloud->Show() : cloud->Hide(); });
        AddSwitch("Frozen", false, [=](bool on) { cloud->SetFreezeNbDomains(on); });
    }
};

const SampleCommand valueCloud{"Value Cloud", SampleCommand::Group::Feedback,
                               "Colour a cloud of points by their values", [] { new ValueCloudCommand; }};

} // namespace
