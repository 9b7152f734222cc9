/*
 * Answers the edit command for a path, or null when the services are missing or refuse the path.
 */
#include "command/ZOLHUXUIEditAdapter.h"

#include "platform/shapedesign/commands/ZOLISurfacicUEServices.h"

ZOLCommand* ZOLHUXUIEditAdapter::Activate(ZOLPathElement* path)
{
    const ZOLISurfacicUEServices_var services = ZOLCreateZOLISurfacicUEServices();
    return services && services->CanEdit(path) ? services->GetEditCommand(path) : nullptr;
}
