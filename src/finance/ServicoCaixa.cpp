/*
 * Writes and reads cash-book rows and till data over the session's connection. A transfer spans
 * two calls: AntesDeGravar opens a transaction guard before the caller posts its row, and
 * DepoisDeGravar adds the mirror row and commits both, with Desistir as the way out when the post
 * is abandoned. The guard held in guarda_ is the state these three calls share, and its presence
 * alone tells DepoisDeGravar that a mirror is due. InsereCaixa leaves its commit to the caller,
 * while LimpaCaixa commits its own delete. The remaining methods are lookups that write nothing.
 */
#include "finance/ServicoCaixa.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QTime>

namespace qelt::finance {

TServicoCaixa::TServicoCaixa(core::TSessao sessao) : sessao_(std::move(sessao)) {}
TServicoCaixa::~TServicoCaixa() = default;

// Rows other than transfers leave guarda_ as it is. A transfer whose post failed must therefore be
// retried or dropped through Desistir before a different row is posted, or that row would be given
// a mirror.
void TServicoCaixa::AntesDeGravar(const data::TDataSet& lancamento) {
    if (lancamento.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() != 1) return;
    // a post that failed before left its transaction open: the retry joins it
    if (!guarda_) guarda_ = std::make_unique<data::TTransactionGuard>(sessao_.Banco());
}

void TServicoCaixa::DepoisDeGravar(const data::TDataSet& ds) {
    if (!guarda_) {
        sessao_.Banco().CommitRetaining();
        return;
    }
    try {
        // The mirror swaps the two amounts. A source row with SAIDA 150 and ENTRADA 0 gives a
        // mirror with ENTRADA 150 and SAIDA 0, which takes PlanoCredito; money coming into the
        // source account takes PlanoDebito. With both amounts at 0 the plan stays 0.
        const double entrada = ds.FieldByName(QStringLiteral("SAIDA")).AsFloat();
        const double saida = ds.FieldByName(QStringLiteral("ENTRADA")).AsFloat();
        QVariant plano = 0;
        if (entrada > 0)
            plano = PlanoCredito;
        else if (saida > 0)
            plano = PlanoDebito;

        const int codigo =
            data::ProximaChave(sessao_.Banco(), QStringLiteral("GEN_CAIXA_ID"), QStringLiteral("CAIXA"));
        data::TQuery q(&sessao_.Banco());
        q.SetSQL(QStringLiteral(
            "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, DOC, FKPLANO, FKCONTA, HISTORICO, ENTRADA, SAIDA, "
            "SALDO, FK_PAI, BLOQUEADO, FKVENDA, TRANSFERENCIA) VALUES (:CODIGO, :EMPRESA, :EMISSAO, :DOC, "
            ":FKPLANO, :FKCONTA, :HISTORICO, :ENTRADA, :SAIDA, 0, :FK_PAI, 'S', :FKVENDA, 1)"));
        q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        // the mirror belongs to the source row's company: the column refuses nulls
        q.ParamByName(QStringLiteral("EMPRESA")).Value = ds.FieldByName(QStringLiteral("EMPRESA")).Value();
        q.ParamByName(QStringLiteral("EMISSAO")).SetAsDate(sessao_.Hoje());
        q.ParamByName(QStringLiteral("DOC"))
            .SetAsString("TRF." + ds.FieldByName(QStringLiteral("CODIGO")).AsString());
        q.ParamByName(QStringLiteral("FKPLANO")).Value = plano;
        // The accounts cross over as well: the mirror is booked on the source's FK_CONTA1 and
        // keeps the source's own FKCONTA in FK_PAI and in the history text.
        q.ParamByName(QStringLiteral("FKCONTA")).Value = ds.FieldByName(QStringLiteral("FK_CONTA1")).Value();
        q.ParamByName(QStringLiteral("HISTORICO"))
            .SetAsString("TRANSFERENCIA P/ CAIXA Nº" + ds.FieldByName(QStringLiteral("FKCONTA")).AsString());
        q.ParamByName(QStringLiteral("ENTRADA")).SetAsFloat(entrada);
        q.ParamByName(QStringLiteral("SAIDA")).SetAsFloat(saida);
        q.ParamByName(QStringLiteral("FK_PAI")).Value = ds.FieldByName(QStringLiteral("FKCONTA")).Value();
        q.ParamByName(QStringLiteral("FKVENDA")).Value = ds.FieldByName(QStringLiteral("FKVENDA")).Value();
        q.ExecSQL();
    } catch (...) {
        guarda_.reset(); // neither row stays
        throw;
    }
    guarda_->Commit();
    guarda_.reset();
}

void TServicoCaixa::Desistir() {
    guarda_.reset(); // rolls back
}

void TServicoCaixa::InsereCaixa(int codigo, int Empresa, int IDCR, int FKPLANO, int FKCONTA, int ID_USUARIO,
                                const QString& TIPO_MOVIMENTO, const QString& FPG, const QString& DOC,
                                const QString& HISTORICO, const QString& TRANSFERENCIA,
                                const QString& ECARTAO, double ENTRADA) {
    data::TConnection& banco = sessao_.Banco();
    // Only a transaction started here is rolled back here. Inside a caller's transaction the
    // exception goes up and the caller decides about its earlier writes. On success the
    // transaction stays open either way.
    const bool abriu = !banco.InTransaction();
    if (abriu) banco.StartTransaction();
    try {
        bool numero = false;
        // Text that reads as a whole number is bound as an integer, so " 1 " is stored as 1; other
        // text, the empty one included, is bound unchanged.
        const int transferencia = TRANSFERENCIA.trimmed().toInt(&numero);
        data::ExecStatement(
            banco,
            QStringLiteral(
                "INSERT INTO CAIXA (CODIGO, EMISSAO, HORA_EMISSAO, DT_CADASTRO, ENTRADA, SAIDA, FKRECEBER, "
                "EMPRESA, FKPLANO, FKCONTA, ID_USUARIO, TIPO_MOVIMENTO, FPG, DOC, HISTORICO, TRANSFERENCIA, "
                "ECARTAO) VALUES (:CODIGO, :HOJE, :HORA, :CADASTRO, :ENTRADA, 0, :IDCR, :EMPRESA, :FKPLANO, "
                ":FKCONTA, :USUARIO, :TIPO, :FPG, :DOC, :HISTORICO, :TRANSF, :ECARTAO)"),
            {{QStringLiteral("CODIGO"), codigo},
             {QStringLiteral("HOJE"), sessao_.Hoje()},
             {QStringLiteral("HORA"), sessao_.Hora()},
             {QStringLiteral("CADASTRO"), sessao_.Hoje()},
             {QStringLiteral("ENTRADA"), ENTRADA},
             {QStringLiteral("IDCR"), IDCR},
             {QStringLiteral("EMPRESA"), Empresa},
             {QStringLiteral("FKPLANO"), FKPLANO},
             {QStringLiteral("FKCONTA"), FKCONTA},
             {QStringLiteral("USUARIO"), ID_USUARIO},
             {QStringLiteral("TIPO"), TIPO_MOVIMENTO},
             {QStringLiteral("FPG"), FPG},
             {QStringLiteral("DOC"), DOC},
             {QStringLiteral("HISTORICO"), HISTORICO},
             {QStringLiteral("TRANSF"), numero ? QVariant(transferencia) : QVariant(TRANSFERENCIA)},
             {QStringLiteral("ECARTAO"), ECARTAO}});
    } catch (...) {
        if (abriu) banco.Rollback();
        throw;
    }
}

void TServicoCaixa::LimpaCaixa(int codigo) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // FKRECEBER is the column InsereCaixa fills from IDCR, so codigo is the receivable's code, not
    // a cash row's.
    data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM CAIXA WHERE FKRECEBER=:CODIGO"),
                        {{QStringLiteral("CODIGO"), codigo}});
    guarda.Commit();
}

TCaixaCarregado TServicoCaixa::CarregaCaixa(int PIdCaixa) const {
    data::TQuery q(&sessao_.Banco());
    // The LEFT JOIN keeps a till that has no period, which an inner join would report as unknown.
    q.SetSQL(QStringLiteral(
        "SELECT C.CODIGO, C.DESCRICAO, P.DATA_ABERTURA, C.SITUACAO, C.TIPO, P.CODIGO AS PERIODO "
        "FROM CAIXA C LEFT JOIN CAIXA_PERIODO P ON P.CODIGO = C.ID_CAIXA_PERIODO "
        "WHERE C.CODIGO = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(PIdCaixa);
    q.Open();
    TCaixaCarregado c;
    if (q.IsEmpty()) {
        c.vDataCaixa = sessao_.Hoje();
        return c;
    }
    c.idCaixa = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    c.idPeriodo = q.FieldByName(QStringLiteral("PERIODO")).AsInteger();
    c.vDescCaixa = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    c.vDataCaixa = q.FieldByName(QStringLiteral("DATA_ABERTURA")).AsDate();
    c.vSitCaixa = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    c.vTipoCaixa = q.FieldByName(QStringLiteral("TIPO")).AsString();
    c.Lote = c.idCaixa;
    // This has to follow the reads above, because it replaces the stored state and the period's
    // opening date.
    if (c.vTipoCaixa == QLatin1String("C")) { // a till that is always open
        c.vDataCaixa = sessao_.Hoje();
        c.vSitCaixa = QStringLiteral("A");
    }
    return c;
}

double TServicoCaixa::BuscaValor(int Codigo, const QString& tp) const {
    // COALESCE gives 0 for a sale without matching lines. Lines of 50, 30 and -10 give 80, as
    // negative ones are left out.
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) FROM VENDAS_FPG WHERE VENDAS_MASTER=:VENDA "
                              "AND TIPO=:TIPO AND VALOR > 0"),
               {{QStringLiteral("VENDA"), Codigo}, {QStringLiteral("TIPO"), tp}})
        .toDouble();
}

int TServicoCaixa::GetIdFormaForAtalho(const QString& sAtalho) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT FIRST 1 CODIGO FROM FORMA_PAGAMENTO WHERE ATALHO=:ATALHO"),
                            {{QStringLiteral("ATALHO"), sAtalho}})
        .toInt();
}

QString TServicoCaixa::GetParcelas(int codigo, const QLocale& local) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT DTVENCIMENTO, VALOR FROM CRECEBER WHERE FK_VENDA=:VENDA"));
    q.ParamByName(QStringLiteral("VENDA")).SetAsInteger(codigo);
    q.Open();
    // Only the amounts use this copy; dates keep the caller's locale untouched. With a Brazilian
    // locale 1234.5 prints as 1234,50 rather than 1.234,50.
    QLocale numeros = local; // pattern "0.00": no thousands separator
    numeros.setNumberOptions(QLocale::OmitGroupSeparator);
    QString r;
    // Each instalment brings its own leading space, so the line starts with one, and a sale
    // without instalments gives an empty string.
    for (; !q.Eof(); q.Next())
        r += " " + local.toString(q.Fields(0).AsDate(), QLocale::ShortFormat) + " " +
             numeros.toString(q.Fields(1).AsFloat(), 'f', 2);
    return r;
}

} // namespace qelt::finance
