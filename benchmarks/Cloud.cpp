// A value cloud of a million points, against the least that holding and sorting so many objects can cost.

#include "benchmarks/Support.h"
#include "workbench/user/Workbench.h"

#include "feedback/ZOLHUXUIDataVisualization.h"

#include "platform/editor/viewer/host/ZOLViewerInput.h"

#include <array>
#include <random>

namespace {

constexpr int kBatches = 1000;
constexpr int kBatchSize = 1000;
// 1000 batches of 1000 points make 1,000,000.
constexpr int kPoints = kBatches * kBatchSize;
constexpr short kDomains = 10;

struct Batch
{
    ZOLListValZOLMathPoint points;
    ZOLRawColldouble values; ///< from 0 to 1, in no order
};

std::vector<Batch> MakeBatches()
{
    // The generator keeps its default seed, so every run and every benchmark here sorts the same
    // values.
    std::mt19937 random;
    std::uniform_real_distribution<double> value;
    std::vector<Batch> batches(kBatches);
    for (int row = 0; row < kBatches; ++row) {
        for (int column = 0; column < kBatchSize; ++column) {
            // The points form a flat grid with a step of 0.1: row 2, column 3 lies at (0.3, 0.2,
            // 0).
            batches[row].points.Append({0.1 * column, 0.1 * row, 0});
            batches[row].values.Append(value(random));
        }
    }
    return batches;
}

ZOLVar<ZOLHUXUIDataVisualization> MakeCloud(const std::vector<Batch>& batches)
{
    auto cloud = MakeComponent<ZOLHUXUIDataVisualization>(nullptr);
    cloud->SetScale(0, 1);
    cloud->SetNbDomains(kDomains);
    for (const Batch& batch : batches)
        cloud->AddPoints(batch.points, batch.values);
    return cloud;
}

// Stands for the least that one point of a cloud could be: a value, a position and some room for
// other data. The size is 8 bytes for the value, 24 for the point and 40 for the rest, 72 in all.
struct BareObject
{
    double value;
    ZOLMathPoint point;
    std::array<char, 40> rest{};
};
static_assert(sizeof(BareObject) == 72);

using BareObjects = std::vector<std::unique_ptr<BareObject>>;

BareObjects MakeBareObjects(const std::vector<Batch>& batches)
{
    BareObjects objects;
    // Reserving first keeps the growth of the vector out of the cost, which leaves one allocation
    // for each object.
    objects.reserve(kPoints);
    for (const Batch& batch : batches) {
        // The platform lists count from 1, unlike the loops that filled them.
        for (int i = 1; i <= kBatchSize; ++i)
            objects.emplace_back(new BareObject{batch.values[i], batch.points[i]});
    }
    return objects;
}

void CloudAdd(benchmark::State& state)
{
    const Workbench workbench(Workbench::Content::EmptyPart);
    const std::vector<Batch> batches = MakeBatches();
    ResetHeap();
    // The batches already exist at this point, so their memory is not charged to the cloud.
    const double before = HeapInUse();
    for (auto _ : state) {
        auto cloud = MakeCloud(batches);

        // The clock stays stopped to the end of the round, so neither the measurement nor the
        // release of the cloud is timed.
        const Untimed untimed(state);
        // The lists of the domains are part of what a point costs.
        cloud->Show();
        state.counters["bytes_per_point"] = (HeapInUse() - before) / kPoints;
        // The cloud has to be gone before the next round, or its memory would be counted again
        // against the same starting figure.
        cloud = nullptr;
        ResetHeap();
    }
}
BENCHMARK(CloudAdd)->Unit(benchmark::kMillisecond);

void CloudAddFloor(benchmark::State& state)
{
    const std::vector<Batch> batches = MakeBatches();
    ResetHeap();
    for (auto _ : state) {
        BareObjects objects = MakeBareObjects(batches);
        benchmark::DoNotOptimize(objects.data());

        const Untimed untimed(state);
        objects = BareObjects();
        ResetHeap();
    }
}
BENCHMARK(CloudAddFloor)->Unit(benchmark::kMillisecond);

void CloudDispatch(benchmark::State& state)
{
    const Workbench workbench(Workbench::Content::EmptyPart);
    ResetHeap();
    const auto cloud = MakeCloud(MakeBatches());
    cloud->Show();
    for (auto _ : state) {
        // The number of domains alternates between 10 and 9, so each update has a real change to
        // work on.
        cloud->SetNbDomains(cloud->GetNbDomains() == kDomains ? kDomains - 1 : kDomains);
        cloud->Update();
    }
    // Checked after the loop, off the clock, so that a cloud that drew nothing cannot pass for a
    // fast one.
    Require(ZOLViewerInput::Draw(workbench.Viewer()).shapes.size() > kPoints, "every point is drawn");
}
BENCHMARK(CloudDispatch)->Unit(benchmark::kMillisecond);

void CloudDispatchFloor(benchmark::State& state)
{
    ResetHeap();
    const BareObjects objects = MakeBareObjects(MakeBatches());
    std::array<std::vector<BareObject*>, kDomains> domains;
    const auto sort = [&] {
        for (auto& domain : domains)
            domain.clear();
        for (const auto& object : objects)
            domains[static_cast<int>(object->value * kDomains)].push_back(object.get());
        benchmark::DoNotOptimize(domains);
    };
    // The cloud, too, has been sorted once before its clock starts.
    sort();
    for (auto _ : state)
        sort();
}
BENCHMARK(CloudDispatchFloor)->Unit(benchmark::kMillisecond);

} // namespace
