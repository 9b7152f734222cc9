#pragma once

#include "platform/dialog/ZOLDialog.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/scene/ZOLCharacterFont.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class PointerRouter;
class ZOLDrawing;
class ZOLManipulator;
class ZOLRepPath;

/// The surface that a viewer is drawn on. It publishes `GRAPHICWINDOW_RESIZE`.
class ZOL_API ZOLGraphicWindow : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLGraphicWindow);

    static const char* GRAPHICWINDOW_RESIZE() { return "GraphicWindowResize"; }

    const ZOLCharacterFont& GetFont() const { return _Font; }
    /// The width of a pixel divided by its height; the stand-in's pixels are square.
    float GetRatioWH() const { return 1; }

private:
    ZOLCharacterFont _Font;
};

/// Something that draws a changing set of objects into the scene of a viewer, for as long as it lives.
class ZOL_API ZOLViewerLayer : public ZOLEventSubscriber
{
    ZOL_DECLARE_CLASS(ZOLViewerLayer);

    explicit ZOLViewerLayer(ZOLViewer* viewer);
    ZOLViewerLayer(const ZOLViewerLayer&) = delete;
    ZOLViewerLayer& operator=(const ZOLViewerLayer&) = delete;

    /// Null once the viewer has died.
    ZOLViewer* GetViewer() const;

    virtual void Draw(ZOLRender& render) = 0;
    /// Whether the object is one that the user selects. Of a pick on such an object, `CompletePick` names the cell.
    virtual bool IsSelectable(ZOLBaseUnknown& /*model*/) const { return false; }
    virtual void CompletePick(ZOLPickPath& /*pick*/, const ZOLPixel& /*pointer*/) const {}
    /// Before the viewer shows again the drawing that it kept, gives the shapes that the layer drew into it the
    /// colours that drawing them again would give them now that the highlight or the preselection may have changed,
    /// and says whether it could; when it cannot, the viewer draws the whole scene again. A layer whose shapes do not
    /// depend on them has nothing to do.
    virtual bool Recolour(ZOLDrawing& /*drawing*/) { return true; }
    /// Whether what it would draw now differs from what it drew last, for a reason that it has not told the viewer of
    /// by asking it to draw.
    virtual bool HasChangedUnseen() const { return false; }
    /// Draws into a new drawing of the scene, in place of `Draw`, when the viewer keeps the rest of what it drew last
    /// in `kept`: the viewpoint has moved (`newView`), or the layer has asked for it by `DrawChanges`, or both. The
    /// layer may take from `kept` the shapes that would come out the same (`ZOLRender::Carry`), as long as it draws
    /// what `Draw` would; they are recoloured afterwards. False when it cannot, and the whole scene is drawn again.
    /// By default it draws everything again.
    virtual bool DrawAgain(ZOLRender& render, ZOLDrawing& kept, bool newView);

protected:
    /// Asks the host for a new picture, in which the viewer keeps what it drew before and this layer draws again,
    /// by `DrawAgain`, what it knows has changed.
    void DrawChanges();
    /// The same, from a layer that itself stays as it is.
    void DrawChanges() const;

private:
    ZOLSysWeakRef<ZOLViewer> _Viewer;
};

/// A control that shows a scene and reports what the user does in it.
///
/// An event on the representation of a manipulator is sent by that manipulator. A 3D viewer sends the others itself,
/// up the command tree; only the contextual menu of the rest of the scene is reported by the background indicator.
class ZOL_API ZOLViewer : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLViewer);

    ~ZOLViewer() override;

    /// The viewpoint of the scene: the 3D one, or in a 2D viewer the 2D one.
    virtual ZOLViewpoint& GetSceneViewpoint() const = 0;
    /// In a 3D viewer, the overlay: it is drawn over the scene and does not follow it.
    ZOL2DViewpoint& GetMain2DViewpoint() const { return *_Main2DViewpoint; }
    ZOLGraphicWindow& GetSupport() const { return *_Support; }
    ZOLColormap GetZOLColormap() const { return {}; }
    void GetGraphicSize(float& width, float& height) const;

    /// A 2D representation goes to the 2D viewpoint, any other to the scene.
    void AddRep(const ZOLRep_var& rep);
    void RemoveRep(const ZOLRep_var& rep);

    /// Asks the host for a new picture, by publishing `DrawEvent`.
    void Draw();
    /// The same, when only colours have changed, as they do when the preselection moves: the viewer keeps the shapes
    /// that it drew, and its layers only give them their new colours.
    void DrawNewColours();
    /// Asks for part of the picture; the stand-in's hosts always paint the whole.
    void Draw(const ZOLRepPath& path);
    static const char* DrawEvent() { return "Draw"; }
    /// With the new engine, a path is drawn by way of `ZOLVisDrawPath` and not by `Draw`. The host chooses.
    bool IsNewRenderEngine() const { return _NewRenderEngine; }

    /// Fits the whole scene into the viewer.
    void Reframe();
    void SaveViewpoint();
    /// Goes back to the viewpoint that was saved last.
    void DisplayPreviousViewpoint();

    ZOLManipulator* GetDefaultBackgroundIndicator() const;
    /// It is filled anew each time it opens.
    ZOLDlgContextualMenu* GetContextualMenu() const { return _Menu; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Viewer; }

protected:
    ZOLViewer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style, int width, int height);

    void CompleteDescription(ZOLControlDescription& description) const override;
    /// The box around the scene, without the overlay.
    ZOLMathBox GetSceneBounds() const;

private:
    friend class PointerRouter;
    friend class ZOLViewerInput;
    friend class ZOLViewerLayer;

    ZOLViewpoint& ViewpointFor(const ZOLRep_var& rep) const;
    ZOLDrawing DrawScene() const;
    void DrawScene(ZOLDrawing& drawing) const;
    void DrawAll(ZOLDrawing& drawing) const;
    /// Over the scene drawn so far; then the texts make room for each other.
    void DrawOverlay(ZOLDrawing& drawing) const;
    /// What it shows now: the drawing that it made last, while what it shows has not changed since, and recoloured
    /// if the highlight or the preselection has.
    const ZOLDrawing& CurrentDrawing() const;
    std::array<unsigned long, 4> CountChanges() const;

    std::array<unsigned long, 2> CountViewChanges() const;
    /// Draws the kept drawing again for a new view or for changes that its layers know of. False when a layer cannot.
    bool DrawAgain(bool newView) const;

    ZOLViewport _PreferredSize;
    ZOLVar<ZOL2DViewpoint> _Main2DViewpoint;
    ZOLVar<ZOLGraphicWindow> _Support;
    ZOLDlgContextualMenu* _Menu;
    ZOLVar<PointerRouter> _Router;
    std::vector<ZOLSysWeakRef<ZOLViewerLayer>> _Layers;
    std::optional<ZOLViewpoint::Camera> _SavedCamera;
    bool _NewRenderEngine = false;
    unsigned long _Changes = 0; ///< of what is drawn, besides those that its viewpoints count
    mutable std::unique_ptr<ZOLDrawing> _Kept;
    mutable std::unique_ptr<ZOLDrawing> _Spare;          ///< empty, with the room of a drawing before
    mutable std::array<unsigned long, 4> _KeptChanges{}; ///< of the viewer, its viewpoints and the representations
    mutable std::array<unsigned long, 2> _KeptViews{};   ///< of its viewpoints' cameras and viewports
    mutable bool _LayersChanged = false;                 ///< since the kept drawing, a layer has asked to draw again
    mutable unsigned long _Drawings = 0; ///< how many times the scene has been drawn, or drawn again, to be kept
};

class ZOL_API ZOLNavigation3DViewer : public ZOLViewer
{
    ZOL_DECLARE_CLASS(ZOLNavigation3DViewer);

    /// It starts with an isometric view, Z pointing up.
    ZOLNavigation3DViewer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0, int width = 800,
                          int height = 600);

    ZOL3DViewpoint& GetMain3DViewpoint() const { return *_Main3DViewpoint; }
    ZOLViewpoint& GetSceneViewpoint() const override { return *_Main3DViewpoint; }

    /// Gives the `ZOLIndicationSegment` of one of its notifications; any other object is asked of its father.
    ZOLBaseUnknown_var SendObject(std::string_view className, ZOLNotification* notification) override;

private:
    ZOLVar<ZOL3DViewpoint> _Main3DViewpoint;
};

class ZOL_API ZOLNavigation2DViewer : public ZOLViewer
{
    ZOL_DECLARE_CLASS(ZOLNavigation2DViewer);

    struct Box
    {
        float xMin = 0;
        float xMax = 0;
        float yMin = 0;
        float yMax = 0;
    };

    ZOLNavigation2DViewer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style, int width, int height)
        : ZOLViewer(parent, name, style, width, height)
    {}

    ZOLViewpoint& GetSceneViewpoint() const override { return GetMain2DViewpoint(); }

    /// Around all that is shown; of a text, only its point counts.
    Box GetGlobalBoundingBox() const;
    void ReframeOn(float xMin, float xMax, float yMin, float yMax);
};
