#include "finance/Titulos.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QFile>

namespace qelt::finance {

TSaldoTitulo SaldoTitulo(qint64 valor, qint64 recebido, qint64 juros, qint64 desconto, bool temLiquidacao) {
    TSaldoTitulo s;
    s.Restante = valor - (recebido - juros + desconto);
    if (s.Restante <= 1)
        s.Situacao = QStringLiteral("T");
    else
        s.Situacao = temLiquidacao ? QStringLiteral("P") : QStringLiteral("A");
    return s;
}

int ProximoCodigo(data::TConnection& conn, const QString& tabela) {
    // the table name is the code's own choice, never typed
    return data::ProximaChave(conn, "GEN_" + tabela + "_ID", tabela);
}

TServicoTitulos::TSomas TServicoTitulos::Somas(TLado lado, int titulo) {
    const bool receber = lado == TLado::Receber;
    data::TQuery q(&sessao_.Banco());
    // sums of numeric(18,2) are exact; times 100 they are whole centavos
    q.SetSQL(QStringLiteral("SELECT CAST(COALESCE(SUM(JUROS), 0) * 100 AS BIGINT) JUROS, "
                            "CAST(COALESCE(SUM(DESCONTO), 0) * 100 AS BIGINT) DESCONTO, "
                            "CAST(COALESCE(SUM(VALOR_PARCELA), 0) * 100 AS BIGINT) VALOR, "
                            "CAST(COALESCE(SUM(VALOR_RECEBIDO), 0) * 100 AS BIGINT) RECEBIDO, "
                            "COUNT(*) QTDE FROM ") +
             (receber ? QStringLiteral("CRRECEBIMENTO WHERE FKRECEBER = :T")
                      : QStringLiteral("CPPAGAMENTO WHERE FKPAGAR = :T")));
    q.ParamByName("T").SetAsInteger(titulo);
    q.Open();
    TSomas s;
    s.Juros = q.FieldByName("JUROS").AsLargeInt();
    s.Desconto = q.FieldByName("DESCONTO").AsLargeInt();
    s.Valor = q.FieldByName("VALOR").AsLargeInt();
    s.Recebido = q.FieldByName("RECEBIDO").AsLargeInt();
    s.Quantidade = q.FieldByName("QTDE").AsInteger();
    return s;
}

TSaldoTitulo TServicoTitulos::RecalculaTitulo(TLado lado, int titulo) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const bool receber = lado == TLado::Receber;
    const QString tabela = receber ? QStringLiteral("CRECEBER") : QStringLiteral("CPAGAR");
    const TSomas s = Somas(lado, titulo);
    const qint64 valor = data::ExecScalar(conn,
                                          "SELECT CAST(COALESCE(VALOR, 0) * 100 AS BIGINT) FROM " + tabela +
                                              " WHERE CODIGO = :T",
                                          {{"T", titulo}})
                             .toLongLong();
    const QVariant ultima =
        data::ExecScalar(conn,
                         receber ? QStringLiteral("SELECT MAX(DATA) FROM CRRECEBIMENTO WHERE FKRECEBER = :T")
                                 : QStringLiteral("SELECT MAX(DATA) FROM CPPAGAMENTO WHERE FKPAGAR = :T"),
                         {{"T", titulo}});
    const TSaldoTitulo saldo = SaldoTitulo(valor, s.Recebido, s.Juros, s.Desconto, s.Quantidade > 0);
    const QString pago = receber ? QStringLiteral("VRECEBIDO") : QStringLiteral("VLPAGO");
    const QString data = receber ? QStringLiteral("DATA_RECEBIMENTO") : QStringLiteral("DATA_PAGAMENTO");
    data::TQuery u(&conn);
    u.SetSQL("UPDATE " + tabela + " SET DESCONTO = :D, JUROS = :J, " + pago + " = :R, VL_RESTANTE = :V, " +
             data + " = :U, SITUACAO = :S WHERE CODIGO = :T");
    u.ParamByName("D").SetAsFloat(br::Reais(s.Desconto));
    u.ParamByName("J").SetAsFloat(br::Reais(s.Juros));
    u.ParamByName("R").SetAsFloat(br::Reais(s.Recebido));
    u.ParamByName("V").SetAsFloat(br::Reais(saldo.Restante));
    if (ultima.isNull())
        u.ParamByName("U").SetAsDate(QDate());
    else
        u.ParamByName("U").SetAsDate(ultima.toDate());
    u.ParamByName("S").SetAsString(saldo.Situacao);
    u.ParamByName("T").SetAsInteger(titulo);
    u.ExecSQL();
    guarda.Commit();
    return saldo;
}

QString SqlInsereCaixa() {
    return QStringLiteral(
        "INSERT INTO CAIXA (CODIGO, EMISSAO, HORA_EMISSAO, DT_CADASTRO, DOC, HISTORICO, FKPLANO, FKCONTA, "
        "ENTRADA, SAIDA, TIPO_MOVIMENTO, FPG, FKVENDA, FKCOMPRA, FKPAGAR, FKRECEBER, FK_FICHA_CLI, "
        "FK_DEVOLUCAO, ID_SUBCAIXA, TRANSFERENCIA, BLOQUEADO, ECARTAO, ID_USUARIO, EMPRESA) VALUES (:CODIGO, "
        ":EMISSAO, :HORA, CURRENT_DATE, :DOC, :HISTORICO, :FKPLANO, :FKCONTA, :ENTRADA, :SAIDA, :TIPO, :FPG, "
        ":FKVENDA, :FKCOMPRA, :FKPAGAR, :FKRECEBER, :FK_FICHA_CLI, :FK_DEVOLUCAO, :ID_SUBCAIXA, 0, "
        ":BLOQUEADO, :ECARTAO, :ID_USUARIO, :EMPRESA)");
}

QVariantMap ValoresCaixa(const TMovimentoCaixa& m, const core::TSessao& sessao) {
    const auto link = [](int v) { return v ? QVariant(v) : QVariant(); };
    return {{"EMISSAO", m.Emissao.isValid() ? m.Emissao : QDate::currentDate()},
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
    data::TQuery q(&conn);
    q.SetSQL(SqlInsereCaixa());
    const QVariantMap valores = ValoresCaixa(m, sessao_);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    int codigo = 0;
    // a key another terminal took meanwhile is drawn again
    for (int tentativa = 0;; ++tentativa) {
        codigo = ProximoCodigo(conn, QStringLiteral("CAIXA"));
        q.ParamByName("CODIGO").SetAsInteger(codigo);
        try {
            q.ExecSQL();
            break;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 3) throw;
        }
    }
    guarda.Commit();
    return codigo;
}

int TServicoTitulos::RemoveCaixa(TVinculoCaixa vinculo, int codigo) {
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
            data::ExecStatement(
                conn,
                "INSERT INTO CPAGAR (CODIGO, DATA, FKFORNECE, DOC, DTVENCIMENTO, HISTORICO, DESCONTO, JUROS, "
                "VLPAGO, VALOR, VL_RESTANTE, SITUACAO, FKEMPRESA, FK_COMPRA) VALUES (:C, :D, :F, :DOC, :V, "
                ":H, "
                "0, 0, 0, :VAL, :VAL, 'A', :E, :CO)",
                {{"C", codigo},
                 {"D", QDate::currentDate()},
                 {"F", p.Fornecedor},
                 {"DOC", p.Doc.left(15)},
                 {"V", p.Vencimento},
                 {"H", p.Historico.left(50)},
                 {"VAL", valor},
                 {"E", p.Empresa},
                 {"CO", p.Compra}});
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // another terminal drew the same key meanwhile
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

void TServicoTitulos::CancelaRemessa(const QString& uuid) {
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE CBR_REMESSA SET CANCELADA = 'S' WHERE ID_CBR_REMESSA_UUID = :A",
                        {{"A", uuid}});
}

} // namespace qelt::finance
