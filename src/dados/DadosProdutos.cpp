// The product routines of the data module: the register's shared lists, the label and
// flyer queues, and the purchase screens' cost and stock updates (rules in the product
// service).
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "registers/produtos/ServicoPrecoEstoque.h"

namespace qelt::core {

void TDados::preparaProdutos() {
    for (data::TQuery* q :
         {&qryAcerta, &qryMarca, &qryPrincipio, &qryCSOSN, &qryDesoneracao, &qryProdImpPadrao})
        q->SetConnection(&Conexao);
    qryAcerta.SetSQL("SELECT * FROM ACERTA_ESTOQUE WHERE (FKPRODUTO = :FKPRODUTO) ORDER BY CODIGO");
    qryMarca.SetSQL("select * from Marca /*where*/");
    qryPrincipio.SetSQL(" select * from principio_ativo /*where*/ order by descricao");
    qryCSOSN.SetSQL("SELECT * FROM CSOSN ORDER BY CODIGO");
    qryDesoneracao.SetSQL("SELECT * FROM MOTIVO_DESONERACAO ORDER BY CODIGO");
    qryProdImpPadrao.SetSQL("SELECT * FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = :EMPRESA ORDER BY CODIGO");
    UsaNumerador(qryAcerta, "ACERTA_ESTOQUE", "CODIGO");
    qryAcerta.BeforePost = [this](data::TDataSet& ds) {
        if (ds.State() == data::TDataSetState::dsInsert)
            ds.FieldByName("CODIGO").SetAsInteger(Numerador("ACERTA_ESTOQUE", "CODIGO", "N", "", ""));
    };

    // The label and flyer queues, empty until the register or the list fills them.
    for (data::TMemDataSet* fila : {&cdsProduto, &cdsEncarte}) {
        fila->AddField("CODIGO", QMetaType::fromType<int>());
        fila->AddField("CODBARRA", QMetaType::fromType<QString>());
        fila->AddField("PR_VENDA", QMetaType::fromType<double>());
        fila->AddField("DESCRICAO", QMetaType::fromType<QString>());
        fila->AddField("PRECO_ATACADO", QMetaType::fromType<double>());
        for (const char* c : {"REFERENCIA", "APLICACAO", "DESC_GRUPO", "DESC_MARCA", "UNIDADE", "COLECAO"})
            fila->AddField(QLatin1String(c), QMetaType::fromType<QString>());
    }
    cdsEncarte.AddField("FOTO", QMetaType::fromType<QByteArray>());
    cdsProduto.CreateDataSet();
    cdsEncarte.CreateDataSet();
}

void TDados::AjustaPreco(int produto, int compra, double preco, double margemc, double venda, double margem,
                         double /*preco2*/, bool /*modo*/) {
    registers::TServicoPrecoEstoque(SessaoAtual())
        .AjustaPreco(produto, compra, preco, margemc, venda, margem);
}

void TDados::AtualizaEstoque(double Qtd, int idProduto) {
    registers::TServicoPrecoEstoque(SessaoAtual()).AtualizaEstoque(Qtd, idProduto);
}

} // namespace qelt::core
