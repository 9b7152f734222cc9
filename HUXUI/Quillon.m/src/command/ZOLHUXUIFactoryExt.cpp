/*
 * Turns a request to create or edit a feature into a command by finding the run command that
 * belongs to it. For a creation, the caller's options are first copied into a state information
 * object shared by datum mode, then the run command is looked up by start-up name or class name.
 * ZOLEHUXUseUIFactory offers the same two services through another interface and forwards them to
 * the factory on the same object.
 */
#include "ZOLHUXUIFactoryExt.h"

#include "platform/shapedesign/commands/ZOLHUXUIStateCmdInfo.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/services/QuillonServices.h"

ZOL_IMPLEMENT_EXTENSION(ZOLHUXUIFactoryExt, CacheExtension, ZOLIHUXUIFactory, "ZOLFeatCont");
ZOL_IMPLEMENT_EXTENSION(ZOLEHUXUseUIFactory, CacheExtension, ZOLIHUXUseUIFactory, "ZOLFeatCont");

namespace {

/// A command only points to its information, so all commands of one datum mode share an object that outlives them.
ZOLHUXUIStateCmdInfo* GetSharedInfo(int publicDatumMode)
{
    static ZOLHUXUIStateCmdInfo forFeatures(ZOLHUXUIStateCmdDatumMode::Off);
    static ZOLHUXUIStateCmdInfo forDatums(ZOLHUXUIStateCmdDatumMode::On);
    if (publicDatumMode == ZOLHUXUICmdInfo::kFeature)
        return &forFeatures;
    // A mode that is neither feature nor datum has no shared object; the creation still goes
    // ahead, with null information.
    return publicDatumMode == ZOLHUXUICmdInfo::kDatum ? &forDatums : nullptr;
}

ZOLHUXUIStateCmdInfo* PrepareStateInfo(const ZOLHUXUICmdInfo& info)
{
    ZOLHUXUIStateCmdInfo* shared = GetSharedInfo(info.GetDatumMode());
    if (!shared)
        return nullptr;
    // These settings go into the shared object, so a later request in the same datum mode replaces
    // them for commands that still point to it.
    shared->SetContextualAgregMode(
        static_cast<ZOLHUXUIStateCmdContextualBehavior>(info.GetContextualFeaturesAggregMode()));
    shared->SetInsertAfterCurrentFeatMode(info.GetInsertAfterCurrentFeatMode());
    // Without an item of its own, a command sees that of the last one.
    if (!info.GetSelectorContextualItem().IsEmpty())
        shared->SetSelectorContextualItem(info.GetSelectorContextualItem());
    return shared;
}

ZOLIHUXRunCommand_var FindRunCommand(const ZOLHUXUICmdInfo& info)
{
    ZOLIContainer_var container;
    if (const ZOLPathElement* part = info.GetWorkingPart()) {
        // The working path has to be set before the container is read, because the container is
        // taken from the current context. Without a working part the container stays null.
        ZOLGuiBasicUtilitiesServices::SetWorkingPath(part);
        container = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    }
    // The start-up name wins over the class name when both are given. With neither, the result is
    // null and no command is created.
    if (!info.GetStartUpName().IsEmpty())
        return GetZOLIHUXRunCommandInterface(info.GetStartUpName(), container);
    return info.GetClassNameW() ? GetZOLIHUXRunCommandInterface(info.GetClassNameW(), nullptr, container) : nullptr;
}

} // namespace

ZOLCommand* ZOLHUXUIFactoryExt::GetCreationCommand(const ZOLHUXUICmdInfo* info, const ZOLString& name,
                                                   ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
{
    if (!info)
        return nullptr;
    // The shared information is updated before the lookup, so it changes even when no run command
    // is found.
    ZOLHUXUIStateCmdInfo* stateInfo = PrepareStateInfo(*info);
    const ZOLIHUXRunCommand_var runCommand = FindRunCommand(*info);
    return runCommand ? runCommand->Creation(stateInfo, name, behavior, mode) : nullptr;
}

ZOLCommand* ZOLHUXUIFactoryExt::GetEditionCommand(const ZOLISpecObject_var& feature, const ZOLString& name,
                                                  ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
{
    // The feature itself leads to its run command, so editing needs neither the shared information
    // nor a container.
    const ZOLIHUXRunCommand_var runCommand = GetZOLIHUXRunCommandInterface(feature);
    return runCommand ? runCommand->Edit(feature, name, behavior, mode) : nullptr;
}

ZOLCommand* ZOLEHUXUseUIFactory::GetCreationCommand(const ZOLHUXUICmdInfo* info, const ZOLString& name,
                                                    ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
{
    // Converting this object to the interface reaches the factory extension attached to the same
    // class; without one, the answer is null.
    const ZOLIHUXUIFactory_var factory = this;
    return factory ? factory->GetCreationCommand(info, name, behavior, mode) : nullptr;
}

ZOLCommand* ZOLEHUXUseUIFactory::GetEditionCommand(const ZOLBaseUnknown_var& feature, const ZOLString& name,
                                                   ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
{
    const ZOLIHUXUIFactory_var factory = this;
    return factory ? factory->GetEditionCommand(feature, name, behavior, mode) : nullptr;
}
