/*
 * Keeps receivables and payables in step with their settlements and writes or removes the cash
 * rows and purchase payables that go with them. RecalculaTitulo sums a title's settlements in SQL,
 * hands the centavos to SaldoTitulo for balance and state, and writes the result back to the
 * title. GravaCaixa joins the statement of SqlInsereCaixa with the values of ValoresCaixa and a
 * key it draws itself. EstornaVenda clears a sale's money records and voids its remittance. Money
 * is handled in whole centavos and passes through br::Reais before it is bound.
 */
#include "finance/Titulos.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Query.h"

#include <QFile>

namespace qelt::finance {

// Interest is money received on top of the face value, so it does not reduce the debt, while a
// discount does. With valor 10000, recebido 4200, juros 200 and desconto 500, 4500 is covered and
// 5500 remains, which with a settlement is "P".
TSaldoTitulo SaldoTitulo(qint64 valor, qint64 recebido, qint64 juros, qint64 desconto, bool temLiquidacao) {
    TSaldoTitulo s;
    s.Restante = valor - (recebido - juros + desconto);
    // The balance is tested before temLiquidacao, so an overpaid title, whose balance is negative,
    // and a title of value 0 with no settlement are both "T".
    if (s.Restante <= 1)
        s.Situacao = QStringLiteral("T");
    else
        s.Situacao = temLiquidacao ? QStringLiteral("P") : QStringLiteral("A");
    return s;
}

// The generator's name is built from the table's: CAIXA gives GEN_CAIXA_ID, the one TServicoCaixa
// draws its mirror keys from, so both writers share one sequence.
int ProximoCodigo(data::TConnection& conn, const QString& tabela) {
    // the table name is the code's own choice, never typed
    return data::ProximaChave(conn, "GEN_" + tabela + "_ID", tabela);
}

TServicoTitulos::TSomas TServicoTitulos::Somas(TLado lado, int titulo) {
    const bool receber = lado == TLado::Receber;
    // sums of numeric(18,2) are exact; times 100 they are whole centavos
    const std::shared_ptr<QSqlQuery> q = data::ExecPreparada(
        sessao_.Banco(),
        QStringLiteral("SELECT CAST(COALESCE(SUM(JUROS), 0) * 100 AS BIGINT), "
                       "CAST(COALESCE(SUM(DESCONTO), 0) * 100 AS BIGINT), "
                       "CAST(COALESCE(SUM(VALOR_PARCELA), 0) * 100 AS BIGINT), "
                       "CAST(COALESCE(SUM(VALOR_RECEBIDO), 0) * 100 AS BIGINT), COUNT(*) FROM ") +
            (receber ? QStringLiteral("CRRECEBIMENTO WHERE FKRECEBER = :T")
                     : QStringLiteral("CPPAGAMENTO WHERE FKPAGAR = :T")),
        {{"T", titulo}});
    TSomas s;
    // An aggregate without GROUP BY returns one row even when the title has no settlement; the
    // sums are then 0 and so is Quantidade.
    if (data::ProximaLinha(*q)) {
        s.Juros = q->value(0).toLongLong();
        s.Desconto = q->value(1).toLongLong();
        s.Valor = q->value(2).toLongLong();
        s.Recebido = q->value(3).toLongLong();
        s.Quantidade = q->value(4).toInt();
    }
    q->finish();
    return s;
}

TSaldoTitulo TServicoTitulos::RecalculaTitulo(TLado lado, int titulo, int usuario) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const bool receber = lado == TLado::Receber;
    const QString tabela = receber ? QStringLiteral("CRECEBER") : QStringLiteral("CPAGAR");
    // the face value and the sums of all its settlements in one read
    const std::shared_ptr<QSqlQuery> q = data::ExecPreparada(
        conn,
        "SELECT CAST(COALESCE(MAX(C.VALOR), 0) * 100 AS BIGINT), CAST(COALESCE(SUM(R.JUROS), 0) * 100 AS "
        "BIGINT), CAST(COALESCE(SUM(R.DESCONTO), 0) * 100 AS BIGINT), CAST(COALESCE(SUM(R.VALOR_RECEBIDO), "
        "0) "
        "* 100 AS BIGINT), COUNT(R.CODIGO), MAX(R.DATA) FROM " +
            tabela + " C LEFT JOIN " +
            (receber ? QStringLiteral("CRRECEBIMENTO R ON R.FKRECEBER")
                     : QStringLiteral("CPPAGAMENTO R ON R.FKPAGAR")) +
            " = C.CODIGO WHERE C.CODIGO = :T",
        {{"T", titulo}});
    qint64 valor = 0;
    TSomas s;
    QVariant ultima;
    if (data::ProximaLinha(*q)) {
        // MAX, not SUM, because the join repeats the title once per settlement: 100.00 with three
        // receipts would sum to 300.00. An unknown title gives 0 here, so "T" is returned while
        // the UPDATE matches no row.
        valor = q->value(0).toLongLong();
        s.Juros = q->value(1).toLongLong();
        s.Desconto = q->value(2).toLongLong();
        s.Recebido = q->value(3).toLongLong();
        // COUNT(R.CODIGO) skips the null row the LEFT JOIN yields for an unsettled title. COUNT(*)
        // would give 1 there and turn "A" into "P".
        s.Quantidade = q->value(4).toInt();
        ultima = q->value(5);
    }
    q->finish();
    const TSaldoTitulo saldo = SaldoTitulo(valor, s.Recebido, s.Juros, s.Desconto, s.Quantidade > 0);
    const QString pago = receber ? QStringLiteral("VRECEBIDO") : QStringLiteral("VLPAGO");
    const QString data = receber ? QStringLiteral("DATA_RECEBIMENTO") : QStringLiteral("DATA_PAGAMENTO");
    // Each run rewrites the totals from scratch, so the same call serves after a settlement is
    // added, changed or removed. When the last one is gone, a null typed as a date clears the
    // settlement date.
    QVariantMap valores{
        {"D", br::Reais(s.Desconto)},
        {"J", br::Reais(s.Juros)},
        {"R", br::Reais(s.Recebido)},
        {"V", br::Reais(saldo.Restante)},
        {"U", ultima.isNull() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(ultima.toDate())},
        {"S", saldo.Situacao},
        {"T", titulo}};
    const bool comUsuario = receber && usuario != 0;
    if (comUsuario) valores.insert("USUARIO", usuario);
    data::ExecStatement(conn,
                        "UPDATE " + tabela + " SET DESCONTO = :D, JUROS = :J, " + pago +
                            " = :R, VL_RESTANTE = :V, " + data + " = :U, SITUACAO = :S" +
                            (comUsuario ? QStringLiteral(", FK_USUARIO = :USUARIO") : QString()) +
                            " WHERE CODIGO = :T",
                        valores);
    guarda.Commit();
    return saldo;
}

// Every placeholder except :CODIGO must have a key of the same name in ValoresCaixa, so a column
// is added in both places. TRANSFERENCIA is fixed at 0: these rows are not transfers.
QString SqlInsereCaixa() {
    return QStringLiteral(
        "INSERT INTO CAIXA (CODIGO, EMISSAO, HORA_EMISSAO, DT_CADASTRO, DOC, HISTORICO, FKPLANO, FKCONTA, "
        "ENTRADA, SAIDA, TIPO_MOVIMENTO, FPG, FKVENDA, FKCOMPRA, FKPAGAR, FKRECEBER, FK_FICHA_CLI, "
        "FK_DEVOLUCAO, ID_SUBCAIXA, TRANSFERENCIA, BLOQUEADO, ECARTAO, ID_USUARIO, EMPRESA) VALUES (:CODIGO, "
        ":EMISSAO, :HORA, :CADASTRO, :DOC, :HISTORICO, :FKPLANO, :FKCONTA, :ENTRADA, :SAIDA, :TIPO, :FPG, "
        ":FKVENDA, :FKCOMPRA, :FKPAGAR, :FKRECEBER, :FK_FICHA_CLI, :FK_DEVOLUCAO, :ID_SUBCAIXA, 0, "
        ":BLOQUEADO, :ECARTAO, :ID_USUARIO, :EMPRESA)");
}

QVariantMap ValoresCaixa(const TMovimentoCaixa& m, const core::TSessao& sessao) {
    // A link of 0 means none and is bound as null. FkVenda does not go through it, so a FkVenda of
    // 0 is stored as 0.
    const auto link = [](int v) { return v ? QVariant(v) : QVariant(); };
    return {{"EMISSAO", m.Emissao.isValid() ? m.Emissao : sessao.Hoje()},
            {"CADASTRO", sessao.Hoje()}, // the shop's day, not the database server's CURRENT_DATE
            {"HORA", m.Hora ? *m.Hora : QTime()},
            {"DOC", m.Doc},
            {"HISTORICO", m.Historico.left(50)},
            {"FKPLANO", link(m.Plano)},
            {"FKCONTA", link(m.Conta)},
            {"ENTRADA", br::Reais(m.Entrada)},
            {"SAIDA", br::Reais(m.Saida)},
            {"TIPO", m.TipoMovimento},
            {"FPG", link(m.FormaPagamento)},
            {"FKVENDA", m.FkVenda},
            {"FKCOMPRA", link(m.FkCompra)},
            {"FKPAGAR", link(m.FkPagar)},
            {"FKRECEBER", link(m.FkReceber)},
            {"FK_FICHA_CLI", link(m.FkFichaCli)},
            {"FK_DEVOLUCAO", link(m.FkDevolucao)},
            {"ID_SUBCAIXA", link(m.SubCaixa)},
            {"BLOQUEADO", m.Bloqueado ? QStringLiteral("S") : QStringLiteral("N")},
            {"ECARTAO", m.CartaoFlag},
            {"ID_USUARIO", link(sessao.Usuario)},
            {"EMPRESA", sessao.Empresa}};
}

int TServicoTitulos::GravaCaixa(const TMovimentoCaixa& m) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    QVariantMap valores = ValoresCaixa(m, sessao_);
    int codigo = 0;
    // a key another terminal took meanwhile is drawn again
    for (int tentativa = 0;; ++tentativa) {
        // chavesCaixa_ belongs to whoever called UsaChavesCaixa and must stay alive while cash
        // rows are written. Without it each row draws its own key.
        codigo =
            chavesCaixa_ ? chavesCaixa_->Toma(quantasCaixa_) : ProximoCodigo(conn, QStringLiteral("CAIXA"));
        valores.insert(QStringLiteral("CODIGO"), codigo);
        try {
            data::ExecStatement(conn, SqlInsereCaixa(), valores);
            break;
        } catch (const data::EDatabaseError& e) {
            // Counting from 0, the fourth key clash is passed on, and any other database error at
            // once.
            if (!e.IsKeyViolation() || tentativa >= 3) throw;
            if (chavesCaixa_) chavesCaixa_->Descarta();
        }
    }
    guarda.Commit();
    return codigo;
}

int TServicoTitulos::RemoveCaixa(TVinculoCaixa vinculo, int codigo) {
    // Each TVinculoCaixa value needs its case here: coluna starts empty, and a value without one
    // would leave the DELETE without a column. Only these fixed names reach the SQL text; codigo
    // is bound.
    QString coluna;
    switch (vinculo) {
    case TVinculoCaixa::Recebimento:
        coluna = QStringLiteral("FKRECEBER");
        break;
    case TVinculoCaixa::Pagamento:
        coluna = QStringLiteral("FKPAGAR");
        break;
    case TVinculoCaixa::FichaCliente:
        coluna = QStringLiteral("FK_FICHA_CLI");
        break;
    case TVinculoCaixa::Compra:
        coluna = QStringLiteral("FKCOMPRA");
        break;
    }
    return data::ExecStatement(sessao_.Banco(), "DELETE FROM CAIXA WHERE " + coluna + " = :C",
                               {{"C", codigo}});
}

void TServicoTitulos::EstornaVenda(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    QString remessa;
    data::TQuery r(&banco);
    // The remittance has to be read before the deletes, since the CRECEBER rows that name it go
    // with them.
    r.SetSQL("SELECT REMESSA_ARQUIVO, ID_CBR_REMESSA_UUID FROM CRECEBER WHERE FK_VENDA=:VD");
    r.ParamByName("VD").SetAsInteger(venda);
    r.Open();
    if (!r.IsEmpty()) {
        const QString arquivo = r.FieldByName("REMESSA_ARQUIVO").AsString();
        const QString uuid = r.FieldByName("ID_CBR_REMESSA_UUID").AsString();
        // The remittance that carried the sale's boleto is void with it.
        if (!uuid.isEmpty()) {
            CancelaRemessa(uuid);
            remessa = arquivo;
        }
    }
    r.Close();
    for (const char* sql :
         {"DELETE FROM CAIXA WHERE FKVENDA=:VD", "DELETE FROM CRECEBER WHERE FK_VENDA=:VD",
          "DELETE FROM PESSOA_CONTA WHERE FKVENDA=:VD", "DELETE FROM CONTAS_MOVIMENTO WHERE FKVENDA=:VD"})
        data::ExecStatement(banco, QString::fromLatin1(sql), {{"VD", venda}});
    // The file goes only once its remittance is void for good.
    if (!remessa.isEmpty())
        banco.OnCommit([remessa] {
            if (QFile::exists(remessa)) QFile::remove(remessa);
        });
    g.Commit();
}

void TServicoTitulos::VinculaNFe(int venda, int nfe) {
    data::ExecStatement(sessao_.Banco(), "UPDATE CRECEBER SET FK_NFE = :N WHERE FK_VENDA = :V",
                        {{"N", nfe}, {"V", venda}});
}

void TServicoTitulos::DesvinculaNFe(int nfe) {
    data::ExecStatement(sessao_.Banco(), "UPDATE CRECEBER SET FK_NFE = NULL WHERE FK_NFE = :N", {{"N", nfe}});
}

int TServicoTitulos::RemovePagarCompra(int compra) {
    return data::ExecStatement(sessao_.Banco(), "DELETE FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", compra}});
}

int TServicoTitulos::InserePagarCompra(const TPagarCompra& p) {
    data::TConnection& conn = sessao_.Banco();
    const QVariant valor = br::Reais(p.Valor);
    for (int tentativa = 0;; ++tentativa) {
        const int codigo = ProximoCodigo(conn, QStringLiteral("CPAGAR"));
        try {
            // VALOR and VL_RESTANTE take the same bound value and the totals start at 0, the state
            // SaldoTitulo gives an unsettled title above one centavo.
            data::ExecStatement(
                conn,
                "INSERT INTO CPAGAR (CODIGO, DATA, FKFORNECE, DOC, DTVENCIMENTO, HISTORICO, DESCONTO, JUROS, "
                "VLPAGO, VALOR, VL_RESTANTE, SITUACAO, FKEMPRESA, FK_COMPRA, FK_USUARIO) VALUES (:C, :D, :F, "
                ":DOC, :V, :H, 0, 0, 0, :VAL, :VAL, 'A', :E, :CO, :U)",
                {{"C", codigo},
                 {"D", sessao_.Hoje()},
                 {"F", p.Fornecedor},
                 {"DOC", p.Doc.left(15)},
                 {"V", p.Vencimento},
                 {"H", p.Historico.left(50)},
                 {"VAL", valor},
                 {"E", p.Empresa},
                 {"CO", p.Compra},
                 {"U", sessao_.Usuario}});
            // The loop ends only here or by the throw below, which passes on the sixth key clash
            // and any other database error.
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // another terminal drew the same key meanwhile
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

void TServicoTitulos::CancelaRemessa(const QString& uuid) {
    // Only the flag changes: receivables keep the uuid, and the file is left to EstornaVenda. An
    // unknown uuid updates no row.
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE CBR_REMESSA SET CANCELADA = 'S' WHERE ID_CBR_REMESSA_UUID = :A",
                        {{"A", uuid}});
}

} // namespace qelt::finance
