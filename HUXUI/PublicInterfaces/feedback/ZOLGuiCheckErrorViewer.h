#pragma once

#include "feedback/ZOLGuiBagRep.h"
#include "feedback/ZOLGuiCheckError.h"

#include <concepts>

/// Shows check errors where they are: each domain of an error's body gets a flag with the request and the diagnostic,
/// and is drawn as far as `SetTopology` asks. What has no place in the viewer goes to the error window.
///
/// Call `Initialize`, `Append` the errors, then `Update`. The errors stay the caller's.
class QUILLON_API ZOLGuiCheckErrorViewer : public ZOLGuiBagRep
{
public:
    using ZOLGuiBagRep::Append;

    /// Takes the error for what its class says it is, and succeeds however it was shown.
    ZOLStatus Append(ZOLError* error);
    /// Fails for an error without a body.
    ZOLStatus Append(ZOLGuiCheckError* error);
    ZOLStatus Append(ZOLGuiChecksError* errors);

    template <std::derived_from<ZOLError> Error>
    ZOLStatus Append(const ZOLVar<Error>& error)
    {
        return Append(error.Get());
    }
};
