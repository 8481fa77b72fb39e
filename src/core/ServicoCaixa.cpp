/*
 * Writes the second row of a cash transfer and settles the transaction around both rows.
 * AntesDeGravar opens the guard before the typed row is posted, DepoisDeGravar adds the mirror row
 * and commits, and Desistir drops the guard when the post is given up. The shared state is
 * guarda_: while it is set a transfer is pending, and without it DepoisDeGravar just commits the
 * posted row.
 */
#include "core/ServicoCaixa.h"

#include "platform/data/Query.h"

#include <QDate>

namespace qelt::core {

TServicoCaixa::TServicoCaixa(TSessao sessao) : sessao_(std::move(sessao)) {}
TServicoCaixa::~TServicoCaixa() = default;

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
        // The amounts swap sides: a typed SAIDA of 50 becomes the mirror's ENTRADA of 50, filed
        // under PlanoCredito. With neither amount above zero the plan stays 0.
        const double entrada = ds.FieldByName(QStringLiteral("SAIDA")).AsFloat();
        const double saida = ds.FieldByName(QStringLiteral("ENTRADA")).AsFloat();
        QVariant plano = 0;
        if (entrada > 0)
            plano = PlanoCredito;
        else if (saida > 0)
            plano = PlanoDebito;

        data::TQuery q(&sessao_.Banco());
        // Read after the typed row was posted, so that row counts too: if it took 120 as the
        // highest code, the mirror gets 121.
        q.SetSQL(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM CAIXA"));
        q.Open();
        const int codigo = q.Fields(0).AsInteger();
        q.Close();
        q.SetSQL(QStringLiteral(
            "INSERT INTO CAIXA (CODIGO, EMISSAO, DOC, FKPLANO, FKCONTA, HISTORICO, ENTRADA, SAIDA, SALDO, "
            "FK_PAI, "
            "BLOQUEADO, FKVENDA, TRANSFERENCIA) VALUES (:CODIGO, :EMISSAO, :DOC, :FKPLANO, :FKCONTA, "
            ":HISTORICO, "
            ":ENTRADA, :SAIDA, 0, :FK_PAI, 'S', :FKVENDA, 1)"));
        q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        q.ParamByName(QStringLiteral("EMISSAO")).SetAsDate(QDate::currentDate());
        q.ParamByName(QStringLiteral("DOC"))
            .SetAsString("TRF." + ds.FieldByName(QStringLiteral("CODIGO")).AsString());
        q.ParamByName(QStringLiteral("FKPLANO")).Value = plano;
        // The mirror belongs to the account in FK_CONTA1, and its FK_PAI holds the typed row's
        // account, not that row's CODIGO.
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

} // namespace qelt::core
