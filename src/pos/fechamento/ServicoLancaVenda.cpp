/*
 * Turns the payment lines of a sale into financial entries and then checks that those entries
 * exist. LancaEConfere drives it: EstornaFinanceiro clears earlier postings, LancaFinanceiro sends
 * each line to a dialog, the cash book or the customer's account according to its form's geracr
 * letter, and ConfereFinanceiro reads the same lines again and raises when an expected entry is
 * missing. The dialogs arrive as functions held in a mutex-guarded static, so the posting depends
 * on no screen. Card and account entries are written from here, while receivables and deposits are
 * left to the dialogs.
 */
#include "pos/fechamento/ServicoLancaVenda.h"

#include "finance/LancamentosCaixa.h"
#include "finance/Titulos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QMutex>
#include <QTime>
#include <cmath>

namespace qelt::pos {

namespace {

// A function-local static is built on first use, so installing the dialogs does not depend on the
// order of static initialisation.
QMutex& mutexDialogosLanca() {
    static QMutex m;
    return m;
}

// Callers hold mutexDialogosLanca while they use this reference, since the object behind it is
// shared by the whole process.
TDialogosLancamento& dialogosInstalados() {
    static TDialogosLancamento d;
    return d;
}

double reaisLanca(qint64 c) {
    return double(c) / 100.0;
}

// A column's number, or the default when it is empty or not a number.
int inteiroLanca(const data::TField& f, int padrao) {
    bool ok = false;
    const int n = f.AsString().trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// Posting and checking share this text so that both see the same lines. The left join keeps a line
// whose form no longer exists. Ordering by tipo and then codigo fixes the sequence in which the
// dialogs open, for example a C line before a Q line.
const char* const kLinhasLanca = "select vfpg.*, fpg.geracr as tipo_fpg, fpg.descricao from vendas_fpg  vfpg "
                                 "left join forma_pagamento fpg on fpg.codigo=vfpg.id_forma "
                                 "where vfpg.vendas_master=:CODIGO and vfpg.valor>0 "
                                 "order by vfpg.tipo, vfpg.codigo";

} // namespace

void DefineDialogosLancamento(TDialogosLancamento dialogos) {
    QMutexLocker l(&mutexDialogosLanca());
    dialogosInstalados() = std::move(dialogos);
}

// Returns a copy made while the lock is held, so a later DefineDialogosLancamento does not change
// a service that was already built.
TDialogosLancamento DialogosLancamento() {
    QMutexLocker l(&mutexDialogosLanca());
    return dialogosInstalados();
}

// Tipo is the line's own kind letter and TipoFpg the geracr letter of its form. LancaFinanceiro
// branches on TipoFpg first and looks at Tipo only under R.
struct TServicoLancaVenda::TLinha {
    int Forma = 0;
    QString Tipo, TipoFpg, Descricao;
    double Valor = 0;
};

// PARCELAS and INTERVALO are kept twice: as numbers for the arithmetic in lancaCartao, and as the
// stored text for the edit boxes of the instalment dialog.
struct TServicoLancaVenda::TForma {
    int Codigo = 0;
    QString Descricao;
    int Parcelas = 1, Intervalo = 0, Dias = 0;
    double Taxa = 0;
    QVariant ContaDestino, Pessoa;
    QString ParcelasTexto, IntervaloTexto;
};

// When the company row is not found these defaults stay: card lines go to the instalment dialog,
// and both plans and the general till are null.
struct TServicoLancaVenda::TEmpresaLanca {
    bool CartaoNoCaixa = false;
    QVariant PlanoVenda, PlanoTaxa, CaixaGeral;
};

TServicoLancaVenda::TServicoLancaVenda(core::TSessao sessao, TDialogosLancamento dialogos)
    : sessao_(std::move(sessao)), dialogos_(std::move(dialogos)) {}

// Has to run before a new posting, because LancaFinanceiro only adds entries and a second attempt
// would otherwise book the sale twice.
void TServicoLancaVenda::EstornaFinanceiro(int venda) {
    finance::TServicoTitulos(sessao_).EstornaVenda(venda);
}

TServicoLancaVenda::TForma TServicoLancaVenda::forma(int codigo) const {
    TForma f;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT CODIGO, DESCRICAO, PARCELAS, INTERVALO, DIAS, TAXA, FKCONTADESTINO, FK_PESSOA "
             "FROM FORMA_PAGAMENTO WHERE CODIGO=:C");
    q.ParamByName("C").SetAsInteger(codigo);
    q.Open();
    // An unknown form is no error here: it comes back with Codigo 0, one instalment and no fee.
    if (q.IsEmpty()) return f;
    f.Codigo = codigo;
    f.Descricao = q.FieldByName("DESCRICAO").AsString();
    f.ParcelasTexto = q.FieldByName("PARCELAS").AsString();
    f.IntervaloTexto = q.FieldByName("INTERVALO").AsString();
    f.Parcelas = inteiroLanca(q.FieldByName("PARCELAS"), 1);
    // lancaCartao divides by this count and loops up to it, so zero or a negative number becomes
    // 1.
    if (f.Parcelas <= 0) f.Parcelas = 1;
    f.Intervalo = inteiroLanca(q.FieldByName("INTERVALO"), 0);
    f.Dias = inteiroLanca(q.FieldByName("DIAS"), 0);
    f.Taxa = q.FieldByName("TAXA").AsFloat();
    f.ContaDestino = q.FieldByName("FKCONTADESTINO").Value();
    f.Pessoa = q.FieldByName("FK_PESSOA").Value();
    return f;
}

TServicoLancaVenda::TEmpresaLanca TServicoLancaVenda::empresa() const {
    TEmpresaLanca e;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT LANCAR_CARTAO_CR, ID_PLANO_VENDA, ID_PLANO_TAXA_CARTAO, ID_CAIXA_GERAL FROM EMPRESA "
             "WHERE CODIGO=:E");
    q.ParamByName("E").SetAsInteger(sessao_.Empresa);
    q.Open();
    if (q.IsEmpty()) return e;
    // Only "S" sends card lines to the cash book; with any other value they become receivables
    // through the instalment dialog.
    e.CartaoNoCaixa = q.FieldByName("LANCAR_CARTAO_CR").AsString() == QLatin1String("S");
    e.PlanoVenda = q.FieldByName("ID_PLANO_VENDA").Value();
    e.PlanoTaxa = q.FieldByName("ID_PLANO_TAXA_CARTAO").Value();
    e.CaixaGeral = q.FieldByName("ID_CAIXA_GERAL").Value();
    return e;
}

bool TServicoLancaVenda::LancaFinanceiro(int venda) {
    data::TConnection& banco = sessao_.Banco();
    QList<TLinha> linhas;
    {
        // The lines are copied into the list and the query is destroyed at the end of this block,
        // so no cursor is open on them while dialogs wait and entries are written.
        data::TQuery q(&banco);
        q.SetSQL(QString::fromLatin1(kLinhasLanca));
        q.ParamByName("CODIGO").SetAsInteger(venda);
        q.Open();
        for (; !q.Eof(); q.Next())
            linhas.append({q.FieldByName("ID_FORMA").AsInteger(), q.FieldByName("TIPO").AsString(),
                           q.FieldByName("TIPO_FPG").AsString(), q.FieldByName("DESCRICAO").AsString(),
                           q.FieldByName("VALOR").AsFloat()});
    }
    const bool cartaoNoCaixa = empresa().CartaoNoCaixa;
    // Stays true when no dialog opens; after that each dialog's answer replaces the one before. If
    // the first is cancelled and the second confirmed the result is true, and it is left to
    // ConfereFinanceiro to look for the missing entry.
    bool chamaImpressao = true;
    bool troca = false;
    for (const TLinha& l : linhas) {
        if (l.TipoFpg == QLatin1String("T")) {
            // Exchange lines only raise a flag, so SomaPagamentosTroca runs once after the loop
            // however many of them there are.
            troca = true;
        } else if (l.TipoFpg == QLatin1String("R")) {
            // The kind letter picks the dialog's option: Q is passed on as Q, while F, B and T are
            // all handed over as F.
            if (l.Tipo == QLatin1String("Q"))
                chamaImpressao = geraParcelasReceber(venda, l, QStringLiteral("Q"));
            else if (l.Tipo == QLatin1String("F") || l.Tipo == QLatin1String("B") ||
                     l.Tipo == QLatin1String("T"))
                chamaImpressao = geraParcelasReceber(venda, l, QStringLiteral("F"));
            else if (l.Tipo == QLatin1String("C") || l.Tipo == QLatin1String("E")) {
                // ConfereFinanceiro reads the same company setting to decide where a card entry is
                // expected, so a change to this choice has to be made there as well.
                if (cartaoNoCaixa)
                    lancaCartao(venda, l, l.Tipo == QLatin1String("C"));
                else
                    chamaImpressao = geraParcelasReceber(venda, l, l.Tipo);
            }
        } else if (l.TipoFpg == QLatin1String("D")) {
            chamaImpressao = lancaDeposito(venda, l);
        } else if (l.TipoFpg == QLatin1String("C")) {
            lancaFichaCliente(venda, l);
        }
    }
    if (troca) TServicoFechaVenda(sessao_).SomaPagamentosTroca(venda);
    return chamaImpressao;
}

// Only gathers the request from the line, its form and the sale, and writes nothing itself. The
// result is the dialog's answer, not proof that receivables exist.
bool TServicoLancaVenda::geraParcelasReceber(int venda, const TLinha& l, const QString& opcao) {
    const TForma f = forma(l.Forma);
    data::TQuery vm(&sessao_.Banco());
    vm.SetSQL("SELECT ID_CLIENTE, FK_VENDEDOR FROM VENDAS_MASTER WHERE CODIGO=:V");
    vm.ParamByName("V").SetAsInteger(venda);
    vm.Open();
    TPedidoParcelas p;
    p.Venda = venda;
    p.Forma = l.Forma;
    p.Valor = l.Valor;
    p.Cliente = vm.IsEmpty() ? 0 : vm.FieldByName("ID_CLIENTE").AsInteger();
    p.Vendedor = vm.IsEmpty() ? 0 : vm.FieldByName("FK_VENDEDOR").AsInteger();
    p.Parcelas = f.ParcelasTexto;
    p.Intervalo = f.IntervaloTexto;
    p.Opcao = opcao;
    // A card receivable is owed by the card operator when the form names one.
    if ((opcao == QLatin1String("C") || opcao == QLatin1String("E")) && !f.Pessoa.isNull() &&
        f.Pessoa.toInt() != 0)
        p.Cliente = f.Pessoa.toInt();
    // Calling an empty std::function would throw, so a dialog that was not installed answers
    // false, like a cancelled one.
    return dialogos_.Parcelas ? dialogos_.Parcelas(p) : false;
}

bool TServicoLancaVenda::lancaDeposito(int venda, const TLinha& l) {
    // The deposit is the line's own value: a sale split with cash deposits only its part.
    TPedidoDeposito d{venda, l.Forma, l.Valor};
    return dialogos_.Deposito ? dialogos_.Deposito(d) : false;
}

// Opens no dialog and so leaves LancaFinanceiro's answer alone. Reading the customer and inserting
// the entry share one transaction.
void TServicoLancaVenda::lancaFichaCliente(int venda, const TLinha& l) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    const QVariant cliente =
        data::ExecScalar(banco, "SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO=:V", {{"V", venda}});
    finance::InsereContaCliente(banco, venda, br::ArredondaReais(l.Valor), cliente, sessao_.Empresa,
                                sessao_.Hoje());
    g.Commit();
}

int TServicoLancaVenda::insereCaixa(const QVariantMap& valores) {
    QVariantMap v = valores;
    v["CADASTRO"] = sessao_.Hoje(); // the shop's day, not the database server's CURRENT_DATE
    return finance::InsereCaixaVenda(sessao_.Banco(), v);
}

// Writes one income row per instalment and, when there is a fee, one expense row beside it. All
// the rows belong to one transaction, which is committed only after the last instalment.
void TServicoLancaVenda::lancaCartao(int venda, const TLinha& l, bool credito) {
    const TForma f = forma(l.Forma);
    const TEmpresaLanca e = empresa();
    int n = f.Parcelas;
    // The question comes before the transaction below is opened, so that transaction does not wait
    // on the operator. An answer of 0, or one above n, keeps the form's count.
    if (credito && n >= 2 && dialogos_.SelecionaParcelas) {
        const int escolhida = dialogos_.SelecionaParcelas(n);
        if (escolhida >= 1 && escolhida <= n) n = escolhida;
    }
    const qint64 valor = br::Centavos(l.Valor);
    const double taxaTotal = f.Taxa * l.Valor / 100; // kept whole until the last fee
    // Amounts are integer cents so that the rows add up exactly. A line of 100,00 in 3 with a fee
    // of 1% gives 3333 cents twice and 3334 last; its fee of 1,00 is split into 33, 33 and 34.
    const qint64 parcela = br::Centavos(l.Valor / n);
    const qint64 taxa = br::Centavos(taxaTotal / n);
    const qint64 taxaArredondada = br::Centavos(taxaTotal);
    const QDate hoje = sessao_.Hoje();
    const QString codigoVenda = QString::number(venda);
    // A credit fee falls back to the general till when the form names no account, since a null
    // ContaDestino reads as 0. A debit fee keeps the form's account as it is.
    const QVariant contaTaxa = credito && !(f.ContaDestino.toInt() >= 1) ? e.CaixaGeral : f.ContaDestino;
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    qint64 soma = 0, somaTaxa = 0;
    for (int k = 1; k <= n; ++k) {
        // Credit instalments are spaced by the interval: with 30 days, the second is dated 60 days
        // from today. Debit ignores k, so its rows all carry the same date.
        const QDate emissao = credito ? hoje.addDays(qint64(f.Intervalo) * k) : hoje.addDays(f.Dias);
        // The last instalment takes what rounding left, so they add up to the line.
        const qint64 entrada = k == n ? valor - soma : parcela;
        soma += entrada;
        QVariantMap base{{"EMISSAO", emissao},
                         {"EMPRESA", sessao_.Empresa},
                         {"DOC", codigoVenda},
                         {"HORA", sessao_.Hora()},
                         {"USUARIO", sessao_.Usuario},
                         {"FPG", QString::number(f.Codigo)},
                         {"ECARTAO", credito ? QStringLiteral("C") : QStringLiteral("D")},
                         {"VENDA", venda}};
        QVariantMap parcelaCx = base;
        // the cash book's history holds 50 characters
        parcelaCx["HISTORICO"] = (QString::fromUtf8("VENDA Nº") + codigoVenda +
                                  (credito ? " - " + f.Descricao : QString::fromUtf8(" - CARTÃO DE DÉBITO")))
                                     .left(50);
        parcelaCx["TIPO"] = credito ? QStringLiteral("CC") : QStringLiteral("CD");
        parcelaCx["ENTRADA"] = reaisLanca(entrada);
        parcelaCx["SAIDA"] = 0.0;
        parcelaCx["PLANO"] = e.PlanoVenda;
        parcelaCx["CONTA"] = f.ContaDestino;
        // The form's code goes here only on credit income rows; debit rows and fee rows leave the
        // column null.
        parcelaCx["CARTAO"] = credito ? QVariant(f.Codigo) : QVariant();
        insereCaixa(parcelaCx);
        // Without a fee the instalment has just its income row. The income row is already inserted
        // at this point, so skipping the rest loses nothing of the sale.
        if (taxa <= 0) continue;
        const qint64 saida = k == n ? taxaArredondada - somaTaxa : taxa;
        somaTaxa += saida;
        QVariantMap taxaCx = base;
        taxaCx["HISTORICO"] =
            QString::fromUtf8("VENDA Nº") + codigoVenda + QString::fromUtf8(" - TAXA CARTÃO");
        taxaCx["TIPO"] = credito ? QStringLiteral("TC") : QStringLiteral("TD");
        taxaCx["ENTRADA"] = 0.0;
        taxaCx["SAIDA"] = reaisLanca(saida);
        taxaCx["PLANO"] = e.PlanoTaxa;
        taxaCx["CONTA"] = contaTaxa;
        taxaCx["CARTAO"] = QVariant();
        insereCaixa(taxaCx);
    }
    g.Commit();
}

// Returns true or raises, and stops at the first line without its entry. Exchange lines and forms
// with other geracr letters have no entry to look up here and pass.
bool TServicoLancaVenda::ConfereFinanceiro(int venda) {
    data::TConnection& banco = sessao_.Banco();
    const bool cartaoNoCaixa = empresa().CartaoNoCaixa;
    data::TQuery q(&banco);
    q.SetSQL(QString::fromLatin1(kLinhasLanca));
    q.ParamByName("CODIGO").SetAsInteger(venda);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString geracr = q.FieldByName("TIPO_FPG").AsString();
        const QString tipo = q.FieldByName("TIPO").AsString();
        const QString descricao = q.FieldByName("DESCRICAO").AsString();
        const int forma = q.FieldByName("ID_FORMA").AsInteger();
        if (geracr == QLatin1String("R")) {
            // Only existence matters: a null scalar means that no receivable was found for this
            // sale and form.
            const bool tem = !data::ExecScalar(banco,
                                               "select first 1 fk_venda FROM CRECEBER WHERE FK_VENDA=:VD AND "
                                               "FPG_VENDA=:PFG",
                                               {{"VD", venda}, {"PFG", forma}})
                                  .isNull();
            // Card lines live in the cash book when the company posts them there.
            const bool cartao = tipo == QLatin1String("C") || tipo == QLatin1String("E");
            if (!tem && !(cartao && cartaoNoCaixa))
                throw EConfereFinanceiro("Não foi gerado " + descricao + " [CONTAS RECEBER]");
        } else if (geracr == QLatin1String("C")) {
            if (data::ExecScalar(banco, "select first 1 fkvenda FROM PESSOA_CONTA WHERE FKVENDA=:VD",
                                 {{"VD", venda}})
                    .isNull())
                throw EConfereFinanceiro("Não foi gerado " + descricao + " [FICHA CLIENTE]");
        } else if (geracr == QLatin1String("D")) {
            // A deposit whose dialog was cancelled left no cash-book entry: the sale must not
            // finish as if the money had been booked.
            if (data::ExecScalar(banco,
                                 "select first 1 fkvenda FROM CAIXA WHERE FKVENDA=:VD AND FPG=:PFG AND "
                                 "TIPO_MOVIMENTO='DP'",
                                 {{"VD", venda}, {"PFG", QString::number(forma)}})
                    .isNull())
                throw EConfereFinanceiro("Não foi gerado " + descricao + " [CONTAS RECEBER]");
        }
    }
    return true;
}

// The order is fixed: reversal, posting, check. When the check raises, the answer is not returned
// and nothing is undone here; the reversal at the start of the next attempt clears what was
// posted.
bool TServicoLancaVenda::LancaEConfere(int venda) {
    EstornaFinanceiro(venda);
    const bool chamaImpressao = LancaFinanceiro(venda);
    ConfereFinanceiro(venda);
    return chamaImpressao;
}

} // namespace qelt::pos
