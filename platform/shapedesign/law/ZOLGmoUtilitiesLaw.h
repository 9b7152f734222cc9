#pragma once

#include "platform/shapedesign/law/ZOLIHUXLaw.h"

namespace ZOLGmoUtilitiesLaw {

/// The law of a type: from the literals, or from `feature` when it is advanced. With `created` it has been put in the
/// factory, from which the caller removes it. Fails with an error for `ZOLGetLastError`; an implicit law always does,
/// since only its feature knows its points.
ZOL_API ZOLStatus ComputeZOLLaw(ZOLGeoFactory* factory, const ZOLICkeLaw_var& feature, ZOLHUXBasicLawType type,
                                const ZOLICkeParm_var& start, const ZOLICkeParm_var& end, bool inverted,
                                ZOLLaw_var& law, bool& created);

/// A law's value with its unit. The stand-in has one set of units, so it has no use for the feature.
ZOL_API ZOLUnicodeString GetLengthInCurrentUnit(double value, const ZOLICkeLaw_var& feature);
ZOL_API ZOLUnicodeString GetAngleInCurrentUnit(double value, const ZOLICkeLaw_var& feature);

/// The numbers of an implicit law's points in their order along its support; in their own order when they cannot be
/// placed on it.
ZOL_API void GetImplicitLawMappingList(const ZOLIHUXIntegratedLaw_var& law, ZOLRawCollint& mapping);
/// Puts a list that is in the law's own order into that of the mapping.
ZOL_API void SortAccordingToMappingList(const ZOLRawCollint& mapping, ZOLListValZOLISpecObject_var& list);

} // namespace ZOLGmoUtilitiesLaw
