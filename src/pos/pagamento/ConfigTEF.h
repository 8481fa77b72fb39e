#pragma once
#include "core/Sessao.h"

#include <QString>

namespace qelt::pos {

// This computer's TEF settings (its VENDAS_TERMINAIS row).
struct TConfigTEF {
    bool UsaTef = false;
    int Gerenciador = 0;
    QString Log, Versao, Aplicacao, Registro, SoftHouse;
    bool ViaReduzida = false, MultiplosCartoes = false;
    int MaxCartoes = 0;
    double TrocoMaximo = 0;
};

TConfigTEF LeConfigTEF(const core::TSessao& sessao);

} // namespace qelt::pos
