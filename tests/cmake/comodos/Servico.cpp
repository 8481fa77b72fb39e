// A service reaching the data modules and a screen.
#include "core/Sessao.h"
#include "dados/Dados.h"
#include "pos/venda/screens/FrmVenda.h"
