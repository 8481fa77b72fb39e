/*
 * Moves money between two accounts by writing a linked pair of CAIXA rows, an exit and an entry. A
 * request goes first through Confere, which reads the typed texts, weighs the amount against the
 * balance from Saldo and returns the first refusal it meets. Transfere then parses the same texts
 * again and stores the pair in one transaction. Amounts travel as whole centavos and turn into
 * reais just when bound to a row. Connection, company and user come from the session held by the
 * service.
 */
#include "finance/Transferencia.h"

#include "finance/Titulos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QTime>

namespace qelt::finance {

// The prefix counts toward the 50 characters: "TRANSFERÊNCIA P/ " takes 17 of them, which leaves
// 33 for the account name.
QString HistoricoTransferencia(const QString& prefixo, const QString& conta) {
    return (prefixo + conta.trimmed()).left(50);
}

QString ErroData(const QString& texto) {
    return "'" + texto + "' is not a valid date";
}

QString ErroNumero(const QString& texto) {
    return "'" + texto + "' is not a valid floating point value";
}

// Blank or unreadable text quietly gives hoje here, whereas Confere raises ErroData for the same
// text.
QDate TServicoTransferencia::DataDe(const QString& texto, const QDate& hoje) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : hoje;
}

QList<TConta> TServicoTransferencia::Contas(int exceto) const {
    data::TQuery q(&sessao_.Banco());
    // COALESCE keeps the accounts whose TIPO is null; a bare comparison with null would drop them
    // from the list.
    q.SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM CONTAS WHERE COALESCE(TIPO, '') <> 'S' "
                            "AND CODIGO <> :EXCETO ORDER BY DESCRICAO"));
    q.ParamByName("EXCETO").SetAsInteger(exceto);
    q.Open();
    QList<TConta> l;
    for (; !q.Eof(); q.Next())
        l.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    return l;
}

// An account without rows gives 0 through the outer COALESCE. Entries of 150,00 and exits of 49,50
// give 100,50, returned as 10050.
qint64 TServicoTransferencia::Saldo(int conta, const QDate& ate) const {
    // the current company's rows only, as the cash book shows the account
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT CAST(COALESCE(SUM(COALESCE(ENTRADA, 0) - COALESCE(SAIDA, 0)), 0) "
                              "* 100 AS BIGINT) FROM CAIXA WHERE FKCONTA = :CONTA AND EMPRESA = "
                              ":EMPRESA AND EMISSAO <= :ATE"),
               {{"CONTA", conta}, {"EMPRESA", sessao_.Empresa}, {"ATE", ate}})
        .toLongLong();
}

std::optional<TRecusaTransferencia> TServicoTransferencia::Confere(const TPedidoTransferencia& p) const {
    using R = TRecusaTransferencia;
    // Problems the user can correct in a control come back as a refusal, while an unreadable
    // amount or date is thrown, so a caller has to handle both.
    if (p.Origem <= 0) return R{R::Origem, QStringLiteral("Selecione Conta de origem!")};
    if (p.Destino <= 0) return R{R::Destino, QStringLiteral("Selecione Conta de Destino!")};
    if (p.NomeOrigem == p.NomeDestino)
        return R{R::Nenhum, QString::fromUtf8("Transferência não pode ser feita pra mesma conta!")};
    if (p.Valor.trimmed().isEmpty()) return R{R::Valor, QStringLiteral("Informe o valor!")};
    QString numero = p.Valor.trimmed();
    numero.remove('.'); // thousands as the display format writes them
    // "1.234,56" arrives here as "1234,56" and gives 123456 centavos.
    const auto lido = br::TDinheiro::LeOpcional(numero);
    if (!lido) throw Exception(ErroNumero(p.Valor));
    const qint64 valor = lido->Centavos();
    if (valor == 0) return R{R::Valor, QString::fromUtf8("Valor não pode ser zero!")};
    const QDate data = QDate::fromString(p.Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) throw Exception(ErroData(p.Data));
    // The balance is taken on the transfer's own date, so later movements do not count. An amount
    // equal to the balance passes.
    const qint64 saldo = Saldo(p.Origem, data);
    if (valor > saldo)
        return R{R::Nenhum, "Saldo da Conta " + p.NomeOrigem + " Insuficiente!" + "\r" +
                                "Saldo Atual:" + br::FormataValor(saldo)};
    return std::nullopt;
}

// Relies on Confere having accepted p, because nothing is refused here: an unreadable amount would
// be stored as zero and an unreadable date as today.
int TServicoTransferencia::Transfere(const TPedidoTransferencia& p, int planoDebito, int planoCredito) {
    QString numero = p.Valor.trimmed();
    numero.remove('.');
    const qint64 valor = br::TDinheiro::LeOpcional(numero).value_or(br::TDinheiro()).Centavos();
    const QDate data = DataDe(p.Data, sessao_.Hoje());
    data::TConnection& conn = sessao_.Banco();
    try {
        // Declared inside the try, so on an exception the guard is destroyed, uncommitted, before
        // the handler runs.
        data::TTransactionGuard guarda(conn);
        data::TQuery q(&conn);
        q.SetSQL(QStringLiteral(
            "INSERT INTO CAIXA (CODIGO, EMISSAO, EMPRESA, DOC, HISTORICO, ENTRADA, SAIDA, TIPO_MOVIMENTO, "
            "HORA_EMISSAO, ID_USUARIO, FKPLANO, FKCONTA, FKVENDA, TRANSFERENCIA) VALUES (:CODIGO, :EMISSAO, "
            ":EMPRESA, :DOC, :HISTORICO, :ENTRADA, :SAIDA, :TIPO, :HORA, :USUARIO, :PLANO, :CONTA, 0, "
            ":TRANSFERENCIA)"));
        // Both rows go through the same statement, so each call sets all the parameters again and
        // no value of the exit carries over into the entry.
        const auto grava = [&](int codigo, int transferencia, bool saida) {
            q.ParamByName("CODIGO").SetAsInteger(codigo);
            q.ParamByName("EMISSAO").SetAsDate(data);
            q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
            q.ParamByName("DOC").SetAsString("TRF." + QString::number(codigo));
            q.ParamByName("HISTORICO")
                .SetAsString(
                    saida ? HistoricoTransferencia(QString::fromUtf8("TRANSFERÊNCIA P/ "), p.NomeDestino)
                          : HistoricoTransferencia(QString::fromUtf8("TRANSFERÊNCIA - "), p.NomeOrigem));
            q.ParamByName("ENTRADA").SetAsFloat(saida ? 0.0 : br::Reais(valor));
            q.ParamByName("SAIDA").SetAsFloat(saida ? br::Reais(valor) : 0.0);
            q.ParamByName("TIPO").SetAsString(saida ? QStringLiteral("TS") : QStringLiteral("TE"));
            q.ParamByName("HORA").SetAsTime(sessao_.Hora());
            q.ParamByName("USUARIO").SetAsInteger(sessao_.Usuario);
            const int plano = saida ? planoDebito : planoCredito;
            q.ParamByName("PLANO").SetAsInteger(plano);
            if (!plano) q.ParamByName("PLANO").Clear(); // a typed null: no plan named
            q.ParamByName("CONTA").SetAsInteger(saida ? p.Origem : p.Destino);
            q.ParamByName("TRANSFERENCIA").SetAsInteger(transferencia);
            q.ExecSQL();
        };
        // The exit's code is also the link between the rows. With codes 41 and 42, both rows carry
        // TRANSFERENCIA 41, while DOC reads "TRF.41" and "TRF.42". The second code is requested
        // after the exit has been inserted.
        const int saida = ProximoCodigo(conn, QStringLiteral("CAIXA"));
        grava(saida, saida, true);
        grava(ProximoCodigo(conn, QStringLiteral("CAIXA")), saida, false);
        guarda.Commit();
        return saida;
    } catch (const std::exception&) {
        // Replaces the original error, whose text does not reach the caller.
        throw Exception(QString::fromUtf8("Transferência não foi realizada! "));
    }
}

} // namespace qelt::finance
