/*
 * Creates the command for failing features of a multi-selection and hands it out through the raw
 * pointer; nothing here keeps or deletes it, so that falls to the receiver.
 */
#include "ZOLEHUXMultiSelServices.h"

#include "multiselection/ZOLHUXUIUpdateErrorMS.h"

ZOL_IMPLEMENT_CLASS(ZOLEHUXMultiSelServices, ZOLIHUXMultiSelServices);

ZOLStatus ZOLEHUXMultiSelServices::CreateUpdateErrorCommand(const ZOLISpecObject_var& multiSel,
                                                            const ZOLListValZOLISpecObject_var& failingFeatures,
                                                            ZOLHUXUIUpdateErrorMS*& command)
{
    command =
        new ZOLHUXUIUpdateErrorMS("ZOLHUXUIUpdateErrorMS", failingFeatures, multiSel, ZOLCommandMode::FromSelection);
    return kOk;
}
