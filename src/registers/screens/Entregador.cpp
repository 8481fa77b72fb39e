// Delivery people, shared by all companies.
#include "dados/Dados.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

QWidget* CriaEntregador(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmEntregador";
    d.Titulo = "Entregador";
    d.Menu = "MnEntregador";
    // The screen works on the query held by core::Dados, so that object must exist before this
    // function is called.
    d.Consulta = &core::Dados->qryEntregador;
    d.Sql = "select * from entregador /*where*/";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual}, {"NOME", "Nome", TBusca::PorParte}};
    d.Campos = {{"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
                {"edtNome", "NOME", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Nome!"), 50}};
    d.Tabela = "ENTREGADOR";
    d.Relatorio = "RelEntregador";
    d.DataSetRelatorio = "frxDBEntregador";
    return new TTelaCadastro(contexto, std::move(d), parent);
}

} // namespace qelt::registers
