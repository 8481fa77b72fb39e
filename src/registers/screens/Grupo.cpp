// Product groups: a code drawn over the whole table, a name and the active flag, per company.
#include "dados/Dados.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

QWidget* CriaGrupo(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmGrupo";
    d.Titulo = "Grupos";
    d.Menu = "MnGrupo";
    d.Consulta = &core::Dados->qryGrupo;
    d.Sql = "select * from grupo /*where*/";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::PorParte}};
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 35},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    d.Tabela = "GRUPO";
    d.ChavesGravacao = "CODIGO;EMPRESA"; // a redrawn key is the code, never the company
    d.Padroes = [](data::TDataSet& ds) {
        ds.FieldByName("ATIVO").SetAsString("S");
        ds.FieldByName("EMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
    };
    d.Relatorio = "RelGrupo";
    d.DataSetRelatorio = "frxDBGrupo";
    return new TTelaCadastro(contexto, std::move(d), parent);
}

} // namespace qelt::registers
