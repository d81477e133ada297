#pragma once
#include "content/models/CrewFigure.h"

namespace content {

// The killer as the icon and the logo show it: red, knife raised, turned a
// little aside so the visor and the knife both read even when small.
FigureParts KillerFigure();

}  // namespace content
