#pragma once

#include "platform/editor/viewer/ZOLI3DGeoVisu.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/scene/ZOLRender.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class ZOLFeature;
class ZOLSO;

/// Shows the features of a part in a viewer, with their graphic properties, as the editor's sets highlight them, and
/// with the dimensions that a command has asked for.
///
/// It keeps no representation: each picture is made from the model as it is. Between two, it remembers where each
/// feature's shapes are, and where their points lie in the model: a new highlight or preselection only recolours them,
/// a new viewpoint only projects them again, and a change of the model draws again only the features that the change
/// names, with what they hold. A feature that is not in the part yet is shown from the `ZOLCreate` that announces it.
class ZOL_API ZOLPartView : public ZOLViewerLayer
{
    ZOL_DECLARE_CLASS(ZOLPartView);

    /// The two sets of paths outlive the view.
    ZOLPartView(ZOLViewer* viewer, const ZOLIContainer_var& container, const ZOLSO& highlighted,
                const ZOLSO& preselected);
    ~ZOLPartView() override;

    void SetModelMatrix(const ZOLMathTransformation& matrix)
    {
        _Matrix = matrix;
        _AllChanged = true;
    }

    void Draw(ZOLRender& render) override;
    /// Takes from the kept drawing the shapes of the features that have not changed since, and projects them again
    /// for a new view unless they depend on it otherwise; draws the others.
    bool DrawAgain(ZOLRender& render, ZOLDrawing& kept, bool newView) override;
    bool IsSelectable(ZOLBaseUnknown& model) const override;
    void CompletePick(ZOLPickPath& pick, const ZOLPixel& pointer) const override;
    /// Draws again, alone, only the features whose colour has changed, and gives their new colours to their shapes.
    bool Recolour(ZOLDrawing& drawing) override;

    struct Emphasis;
    /// Whether a feature is shown and picked, which depends on its fathers too.
    struct State
    {
        bool shown = false;
        bool pickable = false;
        bool operator==(const State&) const = default;
    };

private:
    /// Where a feature's shapes and nodes are in the drawing made last, where in `_Places` are the places in the model
    /// of their points, and the colours it was drawn in.
    struct Drawn
    {
        ZOLSysWeakRef<ZOLFeature> feature;
        std::size_t first;
        std::size_t end;
        std::optional<unsigned> colour;
        std::optional<unsigned> colourOfGroup;
        ZOLRender::Range nodes;
        ZOLRender::Range places;
        ZOLMathBox bounds;
        State state;
        bool dependsOnView = false;
        bool hasTexts = false;
        /// Where it stood in the tree, and whether what it holds drew anything.
        const ZOLBaseUnknown* father = nullptr;
        const ZOLFeature* next = nullptr;
        bool holdsPieces = false;
        /// Its place in `_Order`, and the pass that drew it.
        std::size_t place = 0;
        unsigned long pass = 0;
        const ZOLBaseUnknown* key = nullptr; ///< in `_Drawn`
        enum class Mark : std::uint8_t { None, Again, Gone } mark = Mark::None;
    };
    using Mark = Drawn::Mark;
    /// How a feature is to be drawn.
    struct Look
    {
        std::optional<unsigned> colour;
        std::optional<unsigned> colourOfGroup;
        State state;
    };
    /// What one of the editor's sets lit, at that count of its changes.
    struct Lit;
    /// One drawing of the features, and what it may take from the one before.
    struct Pass;
    /// What the model's changes draw again, in the order of the kept drawing.
    struct Plan
    {
        std::vector<Drawn*> again; ///< in place
        std::vector<Drawn*> gone;
        std::vector<std::pair<std::size_t, ZOLFeature*>> added; ///< before the feature drawn there, in order
    };

    void NoteChange(ZOLNotification* event);
    ZOLListValZOLISpecObject_var ListRoots();
    void BeginPass(Pass& pass, bool walk);
    void EndPass();
    void DrawRoots(Pass& pass);
    void DrawTree(Pass& pass, ZOLFeature& feature, std::optional<unsigned> colourOfGroup, bool aboveMoved);
    void DrawPiece(Pass& pass, ZOLFeature& feature, const Look& look, Drawn* before, bool changed);
    /// What it drew of the feature in the kept drawing, unless this pass has drawn it already.
    Drawn* Before(const Pass& pass, const ZOLFeature& feature);
    /// False when the changes need a walk through the whole tree.
    bool PlanChanges(Plan& plan);
    void DrawPlanned(Pass& pass, const Plan& plan);
    void CarryRun(Pass& pass, std::span<Drawn* const> run);
    bool IsReachable(const ZOLFeature& feature) const;
    std::optional<unsigned> ColourOfGroupOf(const Pass& pass, const ZOLFeature& child) const;
    /// Where a feature that was not drawn comes in the kept order, when it is the child that follows one drawn there.
    std::optional<std::size_t> PlaceOfNew(const ZOLFeature& feature) const;
    void NoteLit();

    ZOLIContainer_var _Container;
    const ZOLSO& _Highlighted;
    const ZOLSO& _Preselected;
    ZOLMathTransformation _Matrix;
    std::vector<ZOLSysWeakRef<ZOLISpecObject>> _Announced;
    const ZOLDrawing* _DrawnInto = nullptr;
    std::unordered_map<const ZOLBaseUnknown*, Drawn> _Drawn;
    std::vector<Drawn*> _Order; ///< in the order they were drawn
    unsigned long _Passes = 0;
    bool _Duplicated = false; ///< a feature was met twice in the tree
    std::vector<ZOLMathPoint> _Places;
    std::unordered_map<const ZOLBaseUnknown*, State> _States; ///< of the features drawn last that hold others
    bool _DrawnWithCells = false;
    /// What the model's changes have named since the last drawing.
    std::unordered_map<const ZOLBaseUnknown*, ZOLSysWeakRef<ZOLBaseUnknown>> _Changed;
    bool _AllChanged = false;
    std::array<std::unique_ptr<Lit>, 2> _Lit; ///< by the highlight and by the preselection
};

/// Base of the extension that draws an axis-line feature: as any other feature, but dot-dashed.
class ZOL_API ZOLSurfacicUIAxisLine3DGeoVisuAdapt : public ZOLExtIVisu
{
public:
    ZOL3DRep_var BuildRep() override;
};
