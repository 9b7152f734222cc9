/*
 * Lets callers that hold only the platform interface obtain an update-error command for a
 * multi-selection and its failing features; status and command come back separately.
 */
#pragma once

#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelServices.h"

/// How `ZOLCreateHUXMultiSelServices` reaches this library's update-error command.
class ZOLEHUXMultiSelServices : public ZOLIHUXMultiSelServices
{
    ZOL_DECLARE_CLASS(ZOLEHUXMultiSelServices);

    ZOLStatus CreateUpdateErrorCommand(const ZOLISpecObject_var& multiSel,
                                       const ZOLListValZOLISpecObject_var& failingFeatures,
                                       ZOLHUXUIUpdateErrorMS*& command) override;
};
