/*
 * Turns the id of a menu item into a line or plane feature. A fixed table gives each id its shape,
 * its axis index and whether it follows the current axis system; the row found and that system go
 * to one helper, which builds the geometry and asks the factory for the feature. The new element
 * is placed in the procedural view and marked contextual before it is handed back.
 */
#include "platform/shapedesign/selection/src/ReferenceElements.h"

#include "platform/math/ZOLMathPlane.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <algorithm>
#include <string_view>

namespace {

enum class Shape { Axis, Plane, Compass };

struct Reference
{
    std::string_view itemId;
    bool local;
    Shape shape;
    int axis; ///< 0 to 2: the direction of an axis, the first direction of a plane
};

// The stand-in's compass cannot be turned, so it points along Z.
constexpr Reference kReferences[] = {
    {"ItemX_AxisCreate", false, Shape::Axis, 0},
    {"ItemY_AxisCreate", false, Shape::Axis, 1},
    {"ItemZ_AxisCreate", false, Shape::Axis, 2},
    {"ItemXYPlaneCreate", false, Shape::Plane, 0},
    {"ItemYZPlaneCreate", false, Shape::Plane, 1},
    {"ItemZXPlaneCreate", false, Shape::Plane, 2},
    {"ItemLocalX_AxisCreate", true, Shape::Axis, 0},
    {"ItemLocalY_AxisCreate", true, Shape::Axis, 1},
    {"ItemLocalZ_AxisCreate", true, Shape::Axis, 2},
    {"ItemLocalXYPlaneCreate", true, Shape::Plane, 0},
    {"ItemLocalYZPlaneCreate", true, Shape::Plane, 1},
    {"ItemLocalZXPlaneCreate", true, Shape::Plane, 2},
    {"ItemC_CompassDirectionCreate", false, Shape::Compass, 2},
};

ZOLISpecObject_var Create(ZOLIHUXFactory& factory, const Reference& reference, const ZOLMathAxis& system)
{
    const ZOLMathVector directions[] = {system.GetFirstDirection(), system.GetSecondDirection(),
                                        system.GetThirdDirection()};
    const ZOLMathVector& first = directions[reference.axis];
    // The second direction is the next one round. For ItemZXPlaneCreate the axis is 2 and (2 + 1)
    // % 3 is 0, so the third and first directions span the plane.
    if (reference.shape == Shape::Plane)
        return factory.CreatePlane(ZOLMathPlane(system.GetOrigin(), first, directions[(reference.axis + 1) % 3]));

    constexpr ZOLHUXAxisKind kKinds[] = {ZOLHUXAxisKind::X, ZOLHUXAxisKind::Y, ZOLHUXAxisKind::Z};
    // The compass row has the same geometry as ItemZ_AxisCreate, axis 2 and not local; the kind
    // alone tells the two features apart.
    const ZOLHUXAxisKind kind = reference.shape == Shape::Compass ? ZOLHUXAxisKind::Compass : kKinds[reference.axis];
    return factory.CreateAxisExplicit(kind, ZOLMathLine(system.GetOrigin(), first));
}

} // namespace

ZOLISpecObject_var CreateReferenceElement(std::string_view itemId, const ZOLISpecObject_var& user)
{
    const Reference* reference = std::find_if(std::begin(kReferences), std::end(kReferences),
                                              [itemId](const Reference& row) { return row.itemId == itemId; });
    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    // Tested before the row is read, since a failed search leaves the pointer one past the table.
    if (reference == std::end(kReferences) || !factory)
        return {};

    // Rows that are not local use the system just as it is constructed here; the others overwrite
    // it with the current one.
    ZOLMathAxis system;
    if (reference->local) {
        const ZOLIMf3DAxisSystem_var current = ZOLIMf3DAxisSystemManager_var(factory)->GetCurrentAxisSystem();
        if (!current)
            return {};
        system = current->GetMathAxis();
    }
    const ZOLISpecObject_var element = Create(*factory, *reference, system);
    // In an ordered set a feature may only use what comes before it.
    const bool ordered = user && ZOLMecModServices::IsShapeBody(user->GetFather());
    ZOLIHUXProceduralView_var(element)->InsertInProceduralView(nullptr, false, ordered ? user : nullptr);
    ZOLIMmiContextualManager_var(element)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
    return element;
}
