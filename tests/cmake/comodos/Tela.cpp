// A screen may include anything below it.
#include "core/screens/controles/TDI.h"
#include "dados/Dados.h"
