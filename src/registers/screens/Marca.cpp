// Brands: the code drawn at New is the one stored (drawn again only when taken meanwhile).
#include "dados/Dados.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

// Unlike CriaGrupo, this sets no Consulta, no ChavesGravacao and no EMPRESA default, so nothing
// here ties a brand to a company.
QWidget* CriaMarca(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmMarca";
    d.Titulo = "Marcas";
    d.Menu = "MnMarca";
    // To the database the marker is only a comment, so the statement is valid as it stands.
    d.Sql = "select * from Marca /*where*/ ";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::PorParte}};
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 35},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    d.Tabela = "MARCA";
    d.Padroes = [](data::TDataSet& ds) { ds.FieldByName("ATIVO").SetAsString("S"); };
    d.Relatorio = "RelMarca";
    d.DataSetRelatorio = "frxDBMarca";
    // The definition is moved out here, so every setting must be made before this line.
    return new TTelaCadastro(contexto, std::move(d), parent);
}

} // namespace qelt::registers
