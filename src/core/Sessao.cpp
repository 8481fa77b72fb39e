#include "core/Sessao.h"

namespace qelt::core {

data::TConnection& TSessao::Banco() const {
    if (!Conexao) throw Exception(QStringLiteral("Sessão sem conexão com o banco de dados"));
    return *Conexao;
}

} // namespace qelt::core
