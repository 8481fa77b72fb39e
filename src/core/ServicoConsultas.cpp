/*
 * Answers small questions about people, products, sales and tax rates, mostly by running one bound
 * statement and converting its single value. A null result turns into an empty text or 0 through
 * the QVariant conversion, so callers cannot tell a missing row from an empty field. BuscaIcms
 * differs because it picks a column by name, and InsereMensagemZap is the one that writes, inside
 * its own transaction.
 */
#include "core/ServicoConsultas.h"

#include "core/RegrasDados.h"
#include "platform/brasil/UF.h"
#include "platform/data/Query.h"

#include <QTime>
#include <cmath>

namespace qelt::core {

namespace {
// Shared path for the lookups with one parameter; nome is given without the colon. The statement
// is read as Latin-1, so keep these literals plain ASCII.
QVariant ValorConsultaDados(data::TConnection& c, const char* sql, const QString& nome,
                            const QVariant& valor) {
    return data::ExecScalar(c, QString::fromLatin1(sql), {{nome, valor}});
}
} // namespace

QString TServicoConsultas::PegaNomePessoa(int id) const {
    return ValorConsultaDados(sessao_.Banco(), "select razao from pessoa where codigo=:cod", "cod", id)
        .toString();
}

QString TServicoConsultas::buscaemailPessoa(int codigo) const {
    return ValorConsultaDados(sessao_.Banco(), "select email1 from pessoa where codigo=:codigo", "codigo",
                              codigo)
        .toString();
}

int TServicoConsultas::BuscaCodigoIbge(const QString& cidade, const QString& uf) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT CODIGO FROM CIDADE WHERE DESCRICAO=:DESCRI AND UF=:UF"),
                            {{QStringLiteral("DESCRI"), cidade}, {QStringLiteral("UF"), uf}})
        .toInt();
}

QString TServicoConsultas::BuscaDescricaoProduto(int codigo) const {
    return ValorConsultaDados(sessao_.Banco(), "select DESCRICAO from produto where codigo=:codigo", "codigo",
                              codigo)
        .toString();
}

QString TServicoConsultas::BuscaDescricaoProdutoBarra(const QString& codigo) const {
    return ValorConsultaDados(sessao_.Banco(), "select DESCRICAO from produto where codbarra=:codigo",
                              "codigo", codigo)
        .toString();
}

int TServicoConsultas::CodigoBarra_Aux(const QString& codigo) const {
    return ValorConsultaDados(sessao_.Banco(), "Select CODIGO from PRODUTO  where CODBARRA = :COD", "COD",
                              codigo)
        .toInt();
}

int TServicoConsultas::buscafpg(const QString& tipo) const {
    return ValorConsultaDados(sessao_.Banco(), " select codigo from FORMA_PAGAMENTO where tipo=:TP", "TP",
                              tipo)
        .toInt();
}

int TServicoConsultas::somaritem(int idVen) const {
    // The sum is rounded, not each item: 0.4 three times gives 1.2 and returns 1. Halves go away
    // from zero, so 2.5 returns 3. A sale without items sums to null, which becomes 0.
    const QVariant soma = ValorConsultaDados(
        sessao_.Banco(), "select sum(QTD) from VENDAS_DETALHE where FKVENDA=:ID", "ID", idVen);
    return static_cast<int>(std::lround(soma.toDouble()));
}

// True when the value read has a NUMERO above 0. Rows with a null SITUACAO do not count, since a
// comparison with null is never true in SQL.
bool TServicoConsultas::checanfce(int codigo) const {
    try {
        return ValorConsultaDados(
                   sessao_.Banco(),
                   "select NUMERO FROM NFCE_MASTER WHERE FK_VENDA=:ID AND SITUACAO<>'G' AND SITUACAO<>'O'",
                   "ID", codigo)
                   .toInt() > 0;
    } catch (const std::exception& e) {
        // Must stay inside the catch: throw_with_nested attaches the exception being handled, so
        // the original error can still be unwrapped by the caller.
        std::throw_with_nested(Exception({}, {}, e));
    }
}

// A column name cannot be a bound parameter, so the destination goes into the text and must first
// pass the list of states. The check uses destino, not coluna, because "P_I" is a column name and
// not a state. For example " pi" becomes "PI", passes, and reads P_I. The origin is bound exactly
// as given, and an origin without a row returns 0.
double TServicoConsultas::BuscaIcms(const QString& UFOrigem, const QString& UFDestino) const {
    const QString destino = UFDestino.trimmed().toUpper();
    // the two states whose codes are reserved words have columns of their own
    QString coluna = destino == QLatin1String("PI")   ? QStringLiteral("P_I")
                     : destino == QLatin1String("TO") ? QStringLiteral("T_O")
                                                      : destino;
    // only a state's column is ever named in the text
    if (!br::SiglasUF().contains(destino))
        throw Exception(QStringLiteral("Campo '%1' não encontrado").arg(UFDestino));
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("select " + coluna + " from TABELA_ICMS where origem=:origem");
    q.ParamByName(QStringLiteral("origem")).SetAsString(UFOrigem);
    q.Open();
    return q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
}

void InsereMensagemZap(const TSessao& sessao, int codigo, const TMensagemZap& m) {
    // Commit is the last step, so an insert that throws leaves this function without reaching it.
    data::TTransactionGuard guarda(sessao.Banco());
    data::ExecStatement(
        sessao.Banco(),
        QStringLiteral(
            "INSERT INTO MENSAGEM_ZAP (CODIGO, DATA, HORA, ORIGEM, MENSAGEM, MENSAGEM_PADRAO, ANEXO, "
            "CAMINHO_ANEXO, FONE, STATUS, NOME, EMPRESA) VALUES (:CODIGO, :DATA, :HORA, :ORIGEM, "
            ":MENSAGEM, :PADRAO, :ANEXO, :CAMINHO, :FONE, 'PENDENTES', :NOME, :EMPRESA)"),
        {{QStringLiteral("CODIGO"), codigo},
         {QStringLiteral("DATA"), sessao.Hoje()},
         {QStringLiteral("HORA"), sessao.Hora()},
         {QStringLiteral("ORIGEM"), m.Origem},
         {QStringLiteral("MENSAGEM"), m.Mensagem},
         {QStringLiteral("PADRAO"), m.MensagemPadrao},
         {QStringLiteral("ANEXO"), m.anexo},
         {QStringLiteral("CAMINHO"), m.anexo},
         {QStringLiteral("FONE"), IdentificadorChat(m.fone)},
         {QStringLiteral("NOME"), m.Pessoa},
         {QStringLiteral("EMPRESA"), m.Empresa}});
    guarda.Commit();
}

} // namespace qelt::core
