// How the host finds and starts the command of a feature type.

#include "platform/editor/ZOLIEdit.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/commands/ZOLISurfacicUEServices.h"

#include <string_view>

namespace {

/// Has the extensions of a late type, where there is no feature of that type yet.
class StartUp : public ZOLBaseUnknown
{
public:
    explicit StartUp(std::string_view lateType) : _LateType(fct_FindMetaObject(lateType)) {}
    const ZOLMetaClass* GetLateType() const override { return _LateType; }

private:
    const ZOLMetaClass* _LateType;
};

/// A feature whose type has a run command, and no edit extension of its own, is edited through the factory.
class EditThroughFactory : public ZOLExtIEdit
{
public:
    ZOLCommand* Activate(ZOLPathElement*) override
    {
        const ZOLISpecObject_var feature = GetImpl();
        const ZOLIHUXUIFactory_var factory = feature->GetFeatContainer();
        return factory ? factory->GetEditionCommand(feature, feature->GetType().Std(), 0, ZOLCommandMode::Normal)
                       : nullptr;
    }

private:
    bool IsOffered() const override { return static_cast<bool>(ZOLIHUXRunCommand_var(GetImpl())); }
};
const ZOLExtensionRow<EditThroughFactory> editRow{ZOLBaseTypes::kMechanicalFeature};

} // namespace

ZOLIHUXRunCommand_var GetZOLIHUXRunCommandInterface(const ZOLUnicodeString& startUpName, const ZOLIContainer_var&)
{
    return MakeComponent<StartUp>(startUpName);
}

ZOLIHUXRunCommand_var GetZOLIHUXRunCommandInterface(const char* className, const ZOLISpecObject_var& feature,
                                                    const ZOLIContainer_var&)
{
    const ZOLIHUXRunCommand_var named = className ? ZOLInstantiateComponent(className) : nullptr;
    return named ? named : GetZOLIHUXRunCommandInterface(feature);
}

ZOLIHUXRunCommand_var GetZOLIHUXRunCommandInterface(const ZOLISpecObject_var& feature)
{
    return feature;
}

ZOLCommand* ZOLStartCreationCommand(const ZOLHUXUICmdInfo& info, ZOLCommandMode mode)
{
    const ZOLIHUXUIFactory_var factory = ZOLIContainer::GetCurrent();
    return factory ? factory->GetCreationCommand(&info, info.GetStartUpName().Std(), 0, mode) : nullptr;
}

ZOLISurfacicUEServices_var ZOLCreateZOLISurfacicUEServices()
{
    return ZOLInstantiateComponent("ZOLSurfacicUEServices");
}
