// A data module opening a screen itself.
#include "dados/Dados.h"
#include "core/screens/consultas/FrmConsCliente.h"
