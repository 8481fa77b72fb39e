// Price tables: a named surcharge of the current company. Codes are drawn over every
// company's tables, so they stay unique; the surcharge column searches "at least".
#include "dados/Dados.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

QWidget* CriaTabelaPreco(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmTabelaPreco";
    d.Titulo = QStringLiteral("Tabela de Preço");
    d.Menu = "MnTabelaPreco";
    d.Sql = "select *  from Tabela_preco /*where*/";
    d.Fixas = {"FKEMPRESA=:EMPRESA"};
    d.Parametros = [](data::TQuery& q) {
        q.ParamByName("EMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
    };
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::ComecaCom},
                 {"ACRESCIMO", QStringLiteral("Acréscimo"), TBusca::MaiorIgual}};
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 20},
        {"edtAcrescimo", "ACRESCIMO", QStringLiteral("Taxa de Acréscimo"), TTipoCampo::Decimal},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    // a percentage over the price; below zero a discount, never more than the price
    d.Campos[2].Minimo = -100;
    d.Campos[2].Maximo = 999.99;
    d.Tabela = "TABELA_PRECO";
    d.Padroes = [](data::TDataSet& ds) {
        ds.FieldByName("ATIVO").SetAsString("S");
        ds.FieldByName("ACRESCIMO").SetAsFloat(0);
        ds.FieldByName("FKEMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
    };
    d.EscFecha = true;
    d.Relatorio = "RelTabelaPreco";
    d.DataSetRelatorio = "frxDBTabela";
    return new TTelaCadastro(contexto, std::move(d), parent);
}

} // namespace qelt::registers
