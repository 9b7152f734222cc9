#pragma once

#include "Quillon.h"

#include "platform/model/ZOLISpecObject.h"

ZOL_HANDLE(ZOLBody);

/// What the extract commands share.
class QUILLON_API ZOLGuiExtractUtilities
{
public:
    virtual ~ZOLGuiExtractUtilities() = default;

    /// For the start and the end of a command: the first switches the filter for geometrical elements on, and the
    /// second puts it back as it was. Both fail, and leave it alone, when no preference asks for that.
    static ZOLStatus CheckGeometricalElementFilterInitialization();
    static ZOLStatus CheckGeometricalElementFilterEnd();
    /// Lets an option of the command switch the filter, if the host and the preferences allow it.
    static ZOLStatus CheckGeometricalElementFilter(bool switchOff);

    /// When the element has no body, tells the user why, going by the update error of `owner`, and fails.
    static ZOLStatus GetFirstBodyForExtract(const ZOLISpecObject_var& element, const ZOLBaseUnknown_var& owner,
                                            ZOLBody_var& body);
    /// For the scale of the current part. Without settings it writes 0.001 and fails.
    static ZOLStatus GetMergingDistance(double& distance);
    /// Whether the element is a sub-element that bounds more than one cell of its support.
    static bool IsItAnInternalEdge(const ZOLISpecObject_var& element);
};
