#pragma once

#include "Quillon.h"

class ZOL3DBagRep;
class ZOL4x4Matrix;

/// Writes the placement of the part while it is edited in place in an assembly. False, with the matrix left alone,
/// when it is not or when there is no editor.
QUILLON_API bool ZOLHUXUIGetConversionMatrix(ZOL4x4Matrix& matrix);

/// Gives that placement, if there is one, to a bag that was built in the part's coordinates.
QUILLON_API void ZOLHUXUIConvertRep(ZOL3DBagRep* rep);
