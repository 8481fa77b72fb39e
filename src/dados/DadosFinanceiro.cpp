// Cash-book keys and transfers (through the cash service), the reversal of a sale's money records, and the
// rules of the company's settings row.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/ServicoCaixa.h"
#include "finance/Titulos.h"

#include <QFile>

namespace qelt::core {

namespace {
// These settings columns go through Crypt in qryConfig's BeforePost. CODIGO_ATIVACAO also has a
// length check on its field, which is why the cipher loop needs the cifrandoConfig_ flag.
const char* const kColunasCifradas[] = {"EMAILSENHA",  "SENHACERTIFICADO", "TOKEN",
                                        "PROXY_SENHA", "CODIGO_ATIVACAO",  "CHAVE_ACESSO_MFE"};
}

void TDados::preparaFinanceiro() {
    for (data::TQuery* q : {&qryTransf, &qryCC, &qrySomaRec, &qrySomaPaga})
        q->SetConnection(&Conexao);
    // null sums read as 0
    qrySomaRec.SetSQL(
        "select coalesce(sum(crr.juros), 0) juros, coalesce(sum(crr.desconto), 0) desconto, "
        "coalesce(sum(crr.valor_parcela), 0) valor, coalesce(sum(crr.valor_recebido), 0) recebido "
        "from crrecebimento crr where crr.fkreceber=:id");
    qrySomaPaga.SetSQL(
        "select coalesce(sum(cpp.juros), 0) juros, coalesce(sum(cpp.desconto), 0) desconto, "
        "coalesce(sum(cpp.valor_parcela), 0) valor, coalesce(sum(cpp.valor_recebido), 0) recebido "
        "from cppagamento cpp where cpp.fkpagar=:id");
    qryContas.AddLookupField("VIRTUAl_USUARIO", QMetaType::fromType<QString>(), "ID_USUARIO", qryPesqUsuario,
                             "CODIGO", "LOGIN");
    // The condition matches no row, so opening this query gives the columns of CAIXA and an empty
    // set, fit for adding rows and not for browsing.
    qryTransf.SetSQL("SELECT * FROM CAIXA WHERE (1 = 0)");
    qryCC.SetSQL("SELECT * FROM PESSOA_CONTA WHERE (FKCLIENTE = :FKCLIENTE) ORDER BY CODIGO");
    UsaNumerador(qryCaixa, "CAIXA", "CODIGO");
    UsaNumerador(qryTransf, "CAIXA", "CODIGO");
    UsaNumerador(qryCC, "PESSOA_CONTA", "CODIGO");

    qryCaixa.OnNewRecord = [this](data::TDataSet& ds) {
        ds.FieldByName("DT_CADASTRO").SetValue(Contexto().Relogio().Hoje());
    };
    qryCaixa.BeforePost = [this](data::TDataSet& ds) {
        // The key of a new row is drawn at the moment of posting, from the largest code then in
        // the table; an edited row keeps its own. It comes before AntesDeGravar so that the cash
        // service sees the final code.
        if (ds.State() == data::TDataSetState::dsInsert)
            ds.FieldByName("CODIGO").SetAsInteger(Numerador("CAIXA", "CODIGO", "N", "", ""));
        caixa_->AntesDeGravar(ds);
    };
    // A transfer and its mirror row are one unit of work of the cash service.
    caixa_ = std::make_unique<finance::TServicoCaixa>(TSessao(&Conexao));
    // The two transfer plans are read from the company row at each post, so a change made there
    // counts from the next one. They must be set before DepoisDeGravar runs.
    qryCaixa.AfterPost = [this](data::TDataSet& ds) {
        caixa_->PlanoCredito = qryEmpresa.FieldByName("ID_PLANO_TRANSFERENCIA_C").Value();
        caixa_->PlanoDebito = qryEmpresa.FieldByName("ID_PLANO_TRANSFERENCIA_D").Value();
        caixa_->DepoisDeGravar(ds);
    };
    // AntesDeGravar and DepoisDeGravar stand on either side of a post, on the same service object.
    // A record left by a cancel or by closing the query goes through Desistir instead.
    qryCaixa.AfterCancel = [this](data::TDataSet&) { caixa_->Desistir(); };
    qryCaixa.BeforeClose = [this](data::TDataSet&) { caixa_->Desistir(); };

    qryCC.BeforePost = [this](data::TDataSet& ds) {
        if (ds.State() == data::TDataSetState::dsInsert)
            ds.FieldByName("CODIGO").SetAsInteger(Numerador("PESSOA_CONTA", "CODIGO", "N", "", ""));
    };

    // Work still pending is committed before the delete, so a later rollback can undo the delete
    // but not what came before it.
    qryConfig.BeforeDelete = [this](data::TDataSet&) { Conexao.CommitRetaining(); };
    qryConfig.BeforePost = [this](data::TDataSet& ds) {
        // The fields hold the plain values whenever the row is posted. An empty value stays
        // empty; the activation-code check is for what a user types, not for this step.
        cifrandoConfig_ = true;
        // The flag must fall on both ways out. Left true after a failure, it would keep the
        // activation-code check off for what the user types next. The exception goes on, so the
        // row is not posted half ciphered.
        try {
            for (const char* coluna : kColunasCifradas) {
                data::TField& f = ds.FieldByName(coluna);
                const QString plano = f.AsString();
                if (!plano.isEmpty()) f.SetAsString(Crypt("C", plano));
            }
        } catch (...) {
            cifrandoConfig_ = false;
            throw;
        }
        cifrandoConfig_ = false;
    };
    // The check is attached at each open. It measures the trimmed text: "1234567 " counts as seven
    // characters and is refused, as is an empty one.
    qryConfig.AfterOpen = [this](data::TDataSet& ds) {
        ds.FieldByName("CODIGO_ATIVACAO").OnValidate = [this](data::TField&, const QVariant& valor) {
            if (cifrandoConfig_) return;
            if (valor.toString().trimmed().size() < 8)
                throw Exception(
                    QStringLiteral("Tamanho do código de ativação não pode ter menos de oito caracteres!"));
        };
    };
}

// The finance service's one reversal, a single unit of work.
void TDados::EstornaFinanceiro(int codigo) {
    finance::TServicoTitulos(SessaoAtual()).EstornaVenda(codigo);
}

int TDados::InsereCaixa(const finance::TMovimentoCaixa& movimento) {
    return finance::TServicoTitulos(SessaoAtual()).GravaCaixa(movimento);
}

void TDados::LimpaCaixa(int codigo) {
    finance::TServicoTitulos(SessaoAtual()).RemoveCaixa(finance::TVinculoCaixa::Recebimento, codigo);
}

void TDados::DeletaRemessa(const QString& Caminho, const QString& Arquivo) {
    // The file part is optional: with an empty path, or no file there, only the cancellation runs.
    // That one goes by Arquivo, not by the path.
    if (!Caminho.isEmpty() && QFile::exists(Caminho)) QFile::remove(Caminho);
    finance::TServicoTitulos(SessaoAtual()).CancelaRemessa(Arquivo);
}

} // namespace qelt::core
