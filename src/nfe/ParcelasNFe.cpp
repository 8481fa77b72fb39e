/*
 * Keeps the instalments of a note, either generated from its total or edited one by one, and reads
 * its receivables. Gera stores the note through TServicoNFe, reads the total back, splits it and
 * replaces the old rows; the edits test the note's situation and write inside one transaction. A
 * note is open only while its SITUACAO is "1". Sums and splits are done in whole cents and turned
 * into reais at the end.
 */
#include "nfe/ParcelasNFe.h"

#include "dfe/FaturasNFe.h"
#include "finance/Parcelas.h"
#include "nfe/ServicoNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

namespace qelt::nfe {

namespace {

const QString kNotaFechada = QStringLiteral("Não é possivel alterar NFe Transmitida!");

// Builds the record for a typed instalment. The number is trimmed before it is cut to ten
// characters, so leading blanks don't use up room, and the value passes through cents to drop
// fractions below one. Nfe and Empresa are left unset: InsereParcela fills them, while
// AlteraParcela hands the record on without them.
dfe::TFaturaNFe faturaDigitada(int codigo, const QString& numero, const QDate& vencimento, double valor) {
    if (!vencimento.isValid()) throw ENFe(QStringLiteral("Data de vencimento inválida!"));
    dfe::TFaturaNFe f;
    f.Codigo = codigo;
    f.Numero = numero.trimmed().left(10);
    f.Vencimento = vencimento;
    f.Valor = br::Reais(br::Centavos(valor));
    return f;
}

} // namespace

std::vector<TLinhaNFe> TServicoParcelasNFe::Parcelas(int nfe) {
    auto r =
        LinhasNFe(sessao_.Banco(), "SELECT * FROM NFE_FATURA WHERE FKNFE = :N ORDER BY CODIGO", {{"N", nfe}});
    // The mark is set on the rows in memory; nothing is written back to the table.
    for (TLinhaNFe& p : r)
        p.Set("BOLETO_GERADO", TemBoleto(p) ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    return r;
}

bool TServicoParcelasNFe::TemBoleto(const TLinhaNFe& parcela) {
    return !parcela.S("PATH_PDF_BOLETO").trimmed().isEmpty();
}

double TServicoParcelasNFe::Total(const std::vector<TLinhaNFe>& parcelas) {
    // Adding integers avoids the drift of binary fractions: 0.10 and 0.20 become 10 + 20 = 30
    // cents, then 0.30. An empty list gives 0.
    qint64 c = 0;
    for (const TLinhaNFe& p : parcelas)
        c += br::Centavos(p.V("VALOR"));
    return br::Reais(c);
}

int TServicoParcelasNFe::LeQuantidade(const QString& texto) {
    bool ok = false;
    // Blanks around the number are accepted, but an empty text, "2,5" or "3x" fails. "-1" passes,
    // as the sign is not tested here.
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw ENFe(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return n;
}

void TServicoParcelasNFe::verificaAberta(int nfe) {
    const QVariant s =
        data::ExecScalar(sessao_.Banco(), "SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = :N", {{"N", nfe}});
    // Anything but "1" counts as closed, a null situation included.
    if (s.toString() != "1") throw ENFe(kNotaFechada);
}

void TServicoParcelasNFe::verificaParcelaAberta(int codigo) {
    // The callers know only the instalment's code, so the situation is reached through the note it
    // belongs to.
    const QVariant s = data::ExecScalar(
        sessao_.Banco(),
        "SELECT M.SITUACAO FROM NFE_FATURA F JOIN NFE_MASTER M ON M.CODIGO = F.FKNFE WHERE F.CODIGO = :C",
        {{"C", codigo}});
    if (s.toString() != "1") throw ENFe(kNotaFechada);
}

bool TServicoParcelasNFe::Gera(TServicoNFe& notas, TLinhaNFe& nota, const QString& quantidade, QDate hoje) {
    if (!hoje.isValid()) hoje = sessao_.Hoje();
    // This return comes before the count is read, so such a note keeps its instalments and raises
    // no error even with a bad count.
    if (nota.I("INDPAG") == 0) return false;
    // the count is checked before anything is touched: a bad one keeps the old instalments
    const int n = LeQuantidade(quantidade);
    // A new note has no stored row to ask about. For the others the stored situation is tested
    // first and then the one in `nota`, which may differ from it.
    if (!TServicoNFe::Nova(nota)) verificaAberta(nota.I("CODIGO"));
    if (nota.S("SITUACAO") != "1") throw ENFe(kNotaFechada);
    // The header goes first, and CODIGO is read only after it is stored. These two calls are not
    // covered by the guard opened further down.
    notas.GravaCabecalho(nota);
    notas.RateiaValores(nota);
    const int nfe = nota.I("CODIGO");
    // The total comes from the stored row, since the copy in `nota` may differ after the two calls
    // above.
    const qint64 total = br::Centavos(
        data::ExecScalar(sessao_.Banco(), "SELECT TOTAL FROM NFE_MASTER WHERE CODIGO = :N", {{"N", nfe}}));
    // For example, 100.00 in three parts is 10000 cents, split as 3334, 3333 and 3333, which add
    // up exactly.
    const QVector<qint64> valores = finance::DivideParcelas(total, n);
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    dfe::ExcluiFaturasNFe(banco, nfe);
    // The keys are reserved as one block. The 1 is taken off because the loop increments before
    // use: with 501 as the first key, three instalments get 501, 502 and 503.
    int codigo = data::ReservaChaves(banco, "GEN_NFE_FATURA_ID", "NFE_FATURA", int(valores.size())) - 1;
    for (int i = 1; i <= valores.size(); ++i) {
        dfe::TFaturaNFe f;
        f.Codigo = ++codigo;
        f.Nfe = nfe;
        f.Empresa = nota.I("FKEMPRESA");
        f.Numero = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        // Steps are of 30 days, not calendar months: from 31 January of a common year the first
        // falls due on 2 March.
        f.Vencimento = hoje.addDays(30 * qint64(i));
        f.Valor = br::Reais(valores[i - 1]);
        dfe::InsereFaturaNFe(banco, f);
    }
    guarda.Commit();
    return true;
}

int TServicoParcelasNFe::InsereParcela(const TLinhaNFe& nota, const QString& numero, const QDate& vencimento,
                                       double valor) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // The situation is tested inside the transaction that inserts, so test and write belong to the
    // same unit of work.
    verificaAberta(nota.I("CODIGO"));
    dfe::TFaturaNFe f = faturaDigitada(data::ProximaChave(banco, "GEN_NFE_FATURA_ID", "NFE_FATURA"), numero,
                                       vencimento, valor);
    f.Nfe = nota.I("CODIGO");
    f.Empresa = nota.I("FKEMPRESA");
    dfe::InsereFaturaNFe(banco, f);
    guarda.Commit();
    return f.Codigo;
}

void TServicoParcelasNFe::AlteraParcela(int codigo, const QString& numero, const QDate& vencimento,
                                        double valor) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    verificaParcelaAberta(codigo);
    dfe::AlteraFaturaNFe(banco, faturaDigitada(codigo, numero, vencimento, valor));
    guarda.Commit();
}

void TServicoParcelasNFe::ExcluiParcela(int codigo) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    verificaParcelaAberta(codigo);
    dfe::ExcluiFaturaNFe(banco, codigo);
    guarda.Commit();
}

QString TServicoParcelasNFe::NumeroDocumento(int codigo) {
    // Code 42 gives "000000042"; a code of ten digits is padded with nothing and not cut.
    return QStringLiteral("%1").arg(codigo, 9, 10, QLatin1Char('0'));
}

void TServicoParcelasNFe::GravaBoleto(int codigo, const QString& pdf) {
    // Unlike the edits above, this does not test the note's situation, so an instalment of a
    // transmitted note still takes its PDF.
    data::WithTransaction(sessao_.Banco(), [&] { dfe::GravaBoletoFaturaNFe(sessao_.Banco(), codigo, pdf); });
}

QString TServicoParcelasNFe::NossoNumeroRegistrado(int codigo) {
    // When an instalment has several records, the one with the highest CODIGO wins.
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 NOSSO_NUMERO FROM BOLETO_GERENCIADOR WHERE FK_NFE_FATURA = :F "
                            "ORDER BY CODIGO DESC",
                            {{"F", codigo}})
        .toString()
        .trimmed();
}

std::vector<TLinhaNFe> TServicoParcelasNFe::Receber(int nfe) {
    return LinhasNFe(sessao_.Banco(), "SELECT * FROM CRECEBER WHERE FK_NFE = :N ORDER BY CODIGO",
                     {{"N", nfe}});
}

double TServicoParcelasNFe::TotalReceber(const std::vector<TLinhaNFe>& receber) {
    return Total(receber);
}

} // namespace qelt::nfe
