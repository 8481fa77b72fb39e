// Core reaching a business folder.
#include "core/Sessao.h"
#include "finance/Titulos.h"
