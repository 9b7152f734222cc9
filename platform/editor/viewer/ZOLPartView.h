#pragma once

#include "platform/editor/viewer/ZOLI3DGeoVisu.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/model/ZOLIContainer.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class ZOLFeature;
class ZOLSO;

/// Shows the features of a part in a viewer, with their graphic properties, as the editor's sets highlight them, and
/// with the dimensions that a command has asked for.
///
/// It keeps no representation: each picture is made from the model as it is, and a change of the model asks for a new
/// one. Between two, it remembers where each feature's shapes are, so that a new highlight or preselection only
/// recolours them. A feature that is not in the part yet is shown from the `ZOLCreate` that announces it.
class ZOL_API ZOLPartView : public ZOLViewerLayer
{
    ZOL_DECLARE_CLASS(ZOLPartView);

    /// The two sets of paths outlive the view.
    ZOLPartView(ZOLViewer* viewer, const ZOLIContainer_var& container, const ZOLSO& highlighted,
                const ZOLSO& preselected);
    ~ZOLPartView() override;

    void SetModelMatrix(const ZOLMathTransformation& matrix) { _Matrix = matrix; }

    void Draw(ZOLRender& render) override;
    bool IsSelectable(ZOLBaseUnknown& model) const override;
    void CompletePick(ZOLPickPath& pick, const ZOLPixel& pointer) const override;
    /// Draws again, alone, only the features whose colour has changed, and gives their new colours to their shapes.
    bool Recolour(ZOLDrawing& drawing) override;

    struct Emphasis;

private:
    /// Where a feature's shapes are in the drawing made last, and the colours it was drawn in.
    struct Drawn
    {
        ZOLSysWeakRef<ZOLFeature> feature;
        std::size_t first;
        std::size_t end;
        std::optional<unsigned> colour;
        std::optional<unsigned> colourOfGroup;
    };
    /// What one of the editor's sets lit, at that count of its changes.
    struct Lit;

    void NoteChange(ZOLNotification* event);
    ZOLListValZOLISpecObject_var ListRoots();
    void DrawTree(ZOLRender& render, ZOLFeature& feature, const Emphasis& emphasis,
                  std::optional<unsigned> colourOfGroup);

    ZOLIContainer_var _Container;
    const ZOLSO& _Highlighted;
    const ZOLSO& _Preselected;
    ZOLMathTransformation _Matrix;
    std::vector<ZOLSysWeakRef<ZOLISpecObject>> _Announced;
    const ZOLDrawing* _DrawnInto = nullptr;
    std::unordered_multimap<const ZOLBaseUnknown*, Drawn> _Drawn;
    bool _DrawnWithCells = false;
    std::array<std::unique_ptr<Lit>, 2> _Lit; ///< by the highlight and by the preselection
};

/// Base of the extension that draws an axis-line feature: as any other feature, but dot-dashed.
class ZOL_API ZOLSurfacicUIAxisLine3DGeoVisuAdapt : public ZOLExtIVisu
{
public:
    ZOL3DRep_var BuildRep() override;
};
