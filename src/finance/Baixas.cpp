/*
 * Settles receivables and payables, one title at a time or a person's marked titles as a batch, in
 * money counted in centavos. Prepara or PreparaLote fills a settlement, Valida or ValidaLote
 * checks it, and Baixa or BaixaLote writes it inside a transaction. The receipt or payment row
 * goes in first, because the title's balance is recomputed from those rows and the cash rows are
 * linked to them by its code. For receivables, what a short payment leaves open moves to a new
 * compensation title. The service object also holds optional key pools and a cache of card fees,
 * shared by its calls.
 */
#include "finance/Baixas.h"

#include "core/RegrasDados.h"
#include "finance/Lancamentos.h"
#include "finance/RegrasBaixa.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace qelt::finance {

namespace {

// Settings of one company. The zeros stand when there is no EMPRESA row or a column is empty: no
// interest is charged then, and Conta stays 0, which Valida refuses.
struct TEmpresaFinancas {
    int Carencia = 0, CaixaGeral = 0, PlanoTaxa = 0;
    double JurosDia = 0;
};

TEmpresaFinancas LeEmpresa(data::TConnection& conn, int empresa) {
    data::TQuery q(&conn);
    q.SetSQL(
        QStringLiteral("SELECT CARENCIA_JUROS, JUROS_DIA, ID_CAIXA_GERAL, ID_PLANO_TAXA_CARTAO FROM EMPRESA "
                       "WHERE CODIGO = :E"));
    q.ParamByName("E").SetAsInteger(empresa);
    q.Open();
    TEmpresaFinancas e;
    if (!q.IsEmpty()) {
        e.Carencia = q.Fields(0).AsInteger();
        e.JurosDia = q.Fields(1).AsFloat();
        e.CaixaGeral = q.Fields(2).AsInteger();
        e.PlanoTaxa = q.Fields(3).AsInteger();
    }
    return e;
}

// Turns 0, this code's mark for "none", into a typed integer null, so that an optional reference
// is stored as NULL and not as a key 0.
QVariant Nulo(int v) {
    return v ? QVariant(v) : QVariant(QMetaType::fromType<int>());
}

// Rounds to six places before cutting, because a product of doubles may land just under a whole
// number: 494.99999999997 becomes 495 and stays 495, where a bare floor would give 494. A real
// fraction is still cut, so 495.9 also gives 495.
qint64 MilesimosCortados(double x) {
    return static_cast<qint64>(std::floor(br::ArredondarMeioAcima(x, 6)));
}

} // namespace

// The 'g' format with 15 digits drops trailing zeros and the grouping is switched off, so 250000
// centavos read "2500" and 250075 read "2500,75".
QString NotaCompensacao(qint64 valorAnterior) {
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Gerada parcela de compensação. Total anterior: ") +
           br.toString(br::Reais(valorAnterior), 'g', 15);
}

// FIRST 1 with ORDER BY CODIGO makes the choice stable when several forms share the type: the
// lowest code wins.
int TServicoBaixas::FormaPorTipo(const QString& tipo) {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT FIRST 1 CODIGO FROM FORMA_PAGAMENTO WHERE TIPO = :T ORDER BY CODIGO"),
               {{"T", tipo}})
        .toInt();
}

QString TServicoBaixas::NomePessoa(int codigo) {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT RAZAO FROM PESSOA WHERE CODIGO = :C"),
                            {{"C", codigo}})
        .toString();
}

// For display only: BaixaLote draws its own code when it saves, and TBaixaLote has no field to
// carry this one back.
int TServicoBaixas::ProximoLote(TLado lado) {
    return ProximoCodigo(sessao_.Banco(), lado == TLado::Receber ? QStringLiteral("CRRECEBIMENTO_LOTE")
                                                                 : QStringLiteral("CPPAGAMENTO_LOTE"));
}

double TServicoBaixas::JurosDia(int empresa) {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COALESCE(JUROS_DIA, 0) FROM EMPRESA WHERE CODIGO = :E"),
                            {{"E", empresa}})
        .toDouble();
}

// Reads the title and proposes a settlement without writing anything. Recebido and Plano stay 0,
// so the caller has to fill them in before Valida accepts a title with a balance. Throws when the
// title does not exist.
TBaixa TServicoBaixas::Prepara(TLado lado, int titulo, QDate hoje) {
    if (!hoje.isValid()) hoje = sessao_.Hoje();
    data::TConnection& conn = sessao_.Banco();
    const bool r = lado == TLado::Receber;
    data::TQuery q(&conn);
    // Table and column names cannot be bound as parameters, so they are put in from the fixed
    // literals below, while the title's code is bound. The balance is multiplied by 100 inside the
    // database and arrives as whole centavos, with no floating point on the way.
    q.SetSQL(
        QString("SELECT T.%1, T.FKEMPRESA, CAST(COALESCE(T.VL_RESTANTE, 0) * 100 AS BIGINT), T.DTVENCIMENTO, "
                "P.RAZAO FROM %2 T LEFT JOIN PESSOA P ON P.CODIGO = T.%1 WHERE T.CODIGO = :C")
            .arg(r ? "FKCLIENTE" : "FKFORNECE", r ? "CRECEBER" : "CPAGAR"));
    q.ParamByName("C").SetAsInteger(titulo);
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Título não encontrado!"));
    TBaixa b;
    b.Lado = lado;
    b.Titulo = titulo;
    b.Pessoa = q.Fields(0).AsInteger();
    // A title without a company takes the session's. The grace days, interest rate and cash
    // account below are read from the session's company in either case.
    b.Empresa = q.Fields(1).AsInteger() ? q.Fields(1).AsInteger() : sessao_.Empresa;
    b.Parcela = q.Fields(2).AsLargeInt();
    b.Vencimento = q.Fields(3).AsDate();
    b.NomePessoa = q.Fields(4).AsString();
    b.Data = hoje;
    const TEmpresaFinancas e = LeEmpresa(conn, sessao_.Empresa);
    b.Conta = e.CaixaGeral;
    b.Forma = 1;
    // Interest is proposed for receivables only; a payable keeps zero days, rate and interest. The
    // rate for the whole delay is worked out first and the amount is then taken from it, so the
    // two fields agree on the form.
    if (r) {
        b.DiasAtraso = core::DiasAtraso(b.Vencimento, hoje, e.Carencia);
        b.PercJuros = PercentualJuros(b.DiasAtraso, e.JurosDia);
        b.Juros = ValorDoPercentual(b.PercJuros, b.Parcela);
    }
    return b;
}

// The order of the checks decides which message the user sees when several fail. The account is
// checked second for a receipt but only after the amount for a payment, hence the shared constant
// used in two places.
std::optional<core::TCampoFaltando> TServicoBaixas::Valida(const TBaixa& b) {
    const bool r = b.Lado == TLado::Receber;
    const core::TCampoFaltando conta{"FKCONTA", "Configure a conta caixa no cadastro de empresa!"};
    if (b.Plano <= 0)
        return core::TCampoFaltando{"FKPLANO", r ? "Digite PLANO DE CONTAS!" : "Digite o TIPO DE CONTA!"};
    if (r && b.Conta <= 0) return conta;
    if (!b.Data.isValid()) return core::TCampoFaltando{"DATA", "Digite DATA DE  PAGAMENTO!"};
    // Compares with the balance plus interest less discount. With a balance of 10000, interest of
    // 500 and a discount of 200, up to 10300 may be received. A discount larger than the debt
    // makes Saldo() negative and is refused here too, even with nothing received.
    if (b.Saldo() < b.Recebido)
        return core::TCampoFaltando{"VALOR_RECEBIDO",
                                    r ? "VALOR RECEBIDO não pode ser maior que valor da conta!"
                                      : "VALOR PAGO não pode ser maior que valor da conta!"};
    if (!r && b.Conta <= 0) return conta;
    // Zero money is accepted only when the discount has brought the debt to exactly zero. Baixa
    // then writes the receipt or payment without a cash row.
    if (b.Saldo() > 0 && b.Recebido <= 0)
        return core::TCampoFaltando{"VALOR_RECEBIDO",
                                    r ? "Digite o valor Recebido!" : "Digite o valor Pago!"};
    return std::nullopt;
}

// The placeholder names must match the keys that ValoresLiquidacao fills. :SUB exists only in this
// statement and not in the payment's INSERT.
QString SqlInsereRecebimento() {
    return QStringLiteral("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, FKCLIENTE, DATA, FKPLANO, FKCONTA, "
                          "FK_FORMA_PGTO, NUMERO_CHEQUE, FKUSUARIO, FKKEMPRESA, ID_SUBCAIXA, FKLOTE, "
                          "VALOR_PARCELA, PERC_JUROS, JUROS, PERC_DESCONTO, DESCONTO, VALOR_RECEBIDO) VALUES "
                          "(:CODIGO, :TITULO, :PESSOA, :DATA, :PLANO, :CONTA, :FORMA, :CHEQUE, :USUARIO, "
                          ":EMPRESA, :SUB, :LOTE, :PARCELA, :PJUROS, :JUROS, :PDESC, :DESC, :RECEBIDO)");
}

// A lote of 0 means a settlement on its own: the person and the batch are stored as NULL, and the
// user as well unless a till is active. In a batch all three are filled when they have a value.
// The company stored is the session's, not b.Empresa. Amounts leave centavos here and are bound in
// reais.
QVariantMap ValoresLiquidacao(const TBaixa& b, int codigo, int lote, const core::TSessao& sessao) {
    QVariantMap p{{"CODIGO", codigo},
                  {"TITULO", b.Titulo},
                  {"PESSOA", lote ? Nulo(b.Pessoa) : Nulo(0)},
                  {"DATA", b.Data},
                  {"PLANO", Nulo(b.Plano)},
                  {"CONTA", Nulo(b.Conta)},
                  {"FORMA", Nulo(b.Forma)},
                  {"CHEQUE", Nulo(b.Cheque)},
                  {"USUARIO", Nulo(b.Caixa.Ativo || lote ? sessao.Usuario : 0)},
                  {"EMPRESA", sessao.Empresa},
                  {"LOTE", Nulo(lote)},
                  {"PARCELA", br::Reais(b.Parcela)},
                  {"PJUROS", b.PercJuros},
                  {"JUROS", br::Reais(b.Juros)},
                  {"PDESC", b.PercDesconto},
                  {"DESC", br::Reais(b.Desconto)},
                  {"RECEBIDO", br::Reais(b.Recebido)}};
    // The payment's INSERT has no :SUB placeholder, so the key is added for receipts only.
    if (b.Lado == TLado::Receber) p["SUB"] = Nulo(b.Caixa.Ativo ? b.Caixa.Lote : 0);
    return p;
}

// Builds the row without saving it. The amount comes from `entrada` and not from b.Recebido,
// because a batch books the total of several receipts in one row.
TMovimentoCaixa MovimentoRecebimento(const TBaixa& b, int recebimento, qint64 entrada, const QTime& hora) {
    TMovimentoCaixa m;
    m.Emissao = b.Data;
    m.Hora = hora;
    // Title first, then receipt: receipt 845 of title 120 gives "REC.120/845".
    m.Doc = QStringLiteral("REC.%1/%2").arg(b.Titulo).arg(recebimento);
    m.Historico = b.NomePessoa;
    m.Entrada = entrada;
    m.TipoMovimento = QStringLiteral("RE");
    m.CartaoFlag = b.CartaoFlag;
    m.Conta = b.Conta;
    m.Plano = b.Plano;
    m.FormaPagamento = b.Forma;
    // Holds the code of the receipt, not of the title. RemoveCaixa is called with that same code
    // to find the row again.
    m.FkReceber = recebimento;
    m.SubCaixa = b.Caixa.Ativo ? b.Caixa.Lote : 0;
    return m;
}

// Without this call both pools stay null and receipt codes are drawn one by one through
// ProximoCodigo. Payment codes are drawn that way in either case. A count below 1 is raised to 1,
// and a second call replaces both pools.
void TServicoBaixas::ChavesEmBloco(int quantas) {
    data::TConnection& conn = sessao_.Banco();
    quantas_ = std::max(1, quantas);
    chavesRecebimento_ = std::make_shared<data::TChavesEmBloco>(conn, QStringLiteral("GEN_CRRECEBIMENTO_ID"),
                                                                QStringLiteral("CRRECEBIMENTO"));
    chavesCaixa_ =
        std::make_shared<data::TChavesEmBloco>(conn, QStringLiteral("GEN_CAIXA_ID"), QStringLiteral("CAIXA"));
}

// A form that is missing or has no fee gives 0, and that 0 is cached too. A fee changed in the
// database is not seen until a new service is made.
double TServicoBaixas::TaxaForma(int forma) {
    if (const auto it = taxas_.constFind(forma); it != taxas_.constEnd()) return *it;
    const double taxa =
        data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT TAXA FROM FORMA_PAGAMENTO WHERE CODIGO = :F"), {{"F", forma}})
            .toDouble();
    taxas_.insert(forma, taxa);
    return taxa;
}

// Inserts the receipt or payment row and returns its code. It opens no transaction and touches
// neither the title nor the cash, so the caller must do both within its own transaction.
int TServicoBaixas::InsereLiquidacao(const TBaixa& b, int lote) {
    data::TConnection& conn = sessao_.Banco();
    const bool r = b.Lado == TLado::Receber;
    data::TChavesEmBloco* chaves = r ? chavesRecebimento_.get() : nullptr;
    // a key another terminal took meanwhile is drawn again
    for (int tentativa = 0;; ++tentativa) {
        const int codigo =
            chaves ? chaves->Toma(quantas_)
                   : ProximoCodigo(conn, r ? QStringLiteral("CRRECEBIMENTO") : QStringLiteral("CPPAGAMENTO"));
        // Built anew on each attempt because the map carries the code just drawn.
        const QVariantMap p = ValoresLiquidacao(b, codigo, lote, sessao_);
        try {
            if (r) {
                data::ExecStatement(conn, SqlInsereRecebimento(), p);
            } else {
                data::ExecStatement(
                    conn,
                    QStringLiteral(
                        "INSERT INTO CPPAGAMENTO (CODIGO, FKPAGAR, FKFORNECEDOR, DATA, FKPLANO, "
                        "FKCONTA, FK_FORMA_PGTO, NUMERO_CHEQUE, FKUSUARIO, FKKEMPRESA, FK_LOTE, "
                        "VALOR_PARCELA, PERC_JUROS, JUROS, PERC_DESCONTO, DESCONTO, VALOR_RECEBIDO) "
                        "VALUES (:CODIGO, :TITULO, :PESSOA, :DATA, :PLANO, :CONTA, :FORMA, :CHEQUE, "
                        ":USUARIO, :EMPRESA, :LOTE, :PARCELA, :PJUROS, :JUROS, :PDESC, :DESC, "
                        ":RECEBIDO)"),
                    p);
            }
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // Only a key violation is tried again, at most three times after the first attempt;
            // any other database error goes straight to the caller. The pool's remaining keys are
            // dropped, since they may belong to the same range the other terminal has used.
            if (!e.IsKeyViolation() || tentativa >= 3) throw;
            if (chaves) chaves->Descarta();
        }
    }
}

// Writes the money row and, where they apply, a bank fee row and a card fee row, all linked to the
// same receipt. `entrada` must not be negative, as it is the upper bound of the clamp below; the
// callers here pass it only when it is above zero.
void TServicoBaixas::CaixaRecebimento(const TBaixa& b, int recebimento, qint64 entrada,
                                      const QString& historicoTaxa, const QString& tipoTaxa, bool novo) {
    TServicoTitulos titulos(sessao_);
    titulos.UsaChavesCaixa(chavesCaixa_.get(), quantas_);
    // When a row is rebuilt, the old ones linked to this receipt go first, or the money would be
    // counted twice.
    if (!novo) titulos.RemoveCaixa(TVinculoCaixa::Recebimento, recebimento);
    TMovimentoCaixa m = MovimentoRecebimento(b, recebimento, entrada, sessao_.Hora());
    // Set before the fee rows are copied from m, so that they carry the credit date too.
    if (b.DataCredito.isValid()) m.Emissao = b.DataCredito;
    // The fee is held between zero and the money received, so a net row cannot turn negative. For
    // 10000 received and a fee of 250, TarifaLiquida gives one row of 9750; otherwise there is a
    // row of 10000 in and another of 250 out.
    const qint64 tarifaBanco = std::clamp<qint64>(b.TarifaBanco, 0, entrada);
    if (b.TarifaLiquida) m.Entrada -= tarifaBanco;
    titulos.GravaCaixa(m);
    if (tarifaBanco > 0 && !b.TarifaLiquida) {
        // linked to the receipt as the money is, so a reversal takes both away
        TMovimentoCaixa t = m;
        t.Entrada = 0;
        t.Saida = tarifaBanco;
        t.Historico = (b.NomePessoa + QString::fromUtf8(" - TARIFA BANCÁRIA")).left(100);
        // a fee is an expense: the collection's fee plan, else the company's, never the receipt's income plan
        t.Plano = b.PlanoTarifa > 0 ? b.PlanoTarifa : LeEmpresa(sessao_.Banco(), sessao_.Empresa).PlanoTaxa;
        titulos.GravaCaixa(t);
    }
    // The card fee is worked out on the gross `entrada`, even when the bank's fee was taken off
    // the money row.
    const qint64 tarifa = ValorDoPercentual(TaxaForma(b.Forma), entrada);
    if (tarifa > 0) {
        m.Entrada = 0;
        m.Saida = tarifa;
        m.Historico = historicoTaxa;
        m.TipoMovimento = tipoTaxa;
        m.Plano = LeEmpresa(sessao_.Banco(), sessao_.Empresa).PlanoTaxa;
        titulos.GravaCaixa(m);
    }
}

// Writes the settlement, its cash row and the recomputed title as one unit, and throws the first
// message of Valida before touching the database.
TResultadoBaixa TServicoBaixas::Baixa(const TBaixa& b) {
    if (auto falta = Valida(b)) throw Exception(falta->Mensagem);
    const bool r = b.Lado == TLado::Receber;
    data::TConnection& conn = sessao_.Banco();
    TResultadoBaixa res;
    // the title's row may be settled by a return file or another terminal meanwhile
    data::RepeteEmConflito(conn, [&] {
        data::TTransactionGuard guarda(conn);
        // The block may run more than once, so the codes of an attempt that failed are cleared
        // before the next one fills them.
        res = TResultadoBaixa{};
        res.Recebimento = InsereLiquidacao(b, 0);
        TServicoTitulos titulos(sessao_);
        // A title closed by discount alone moves no money and gets no cash row.
        if (b.Recebido > 0) {
            if (r) {
                CaixaRecebimento(b, res.Recebimento, b.Recebido,
                                 b.NomePessoa + QStringLiteral(" - TAXA CARTÃO"), QStringLiteral("RE"), true);
            } else {
                TMovimentoCaixa m;
                m.Emissao = b.Data;
                m.Hora = sessao_.Hora();
                m.Doc = QStringLiteral("PAG.%1/%2").arg(b.Titulo).arg(res.Recebimento);
                m.Historico = b.NomePessoa;
                m.Saida = b.Recebido;
                m.TipoMovimento = QStringLiteral("PA");
                m.Conta = b.Conta;
                m.Plano = b.Plano;
                // a payment's cash row is always booked as cash
                m.FormaPagamento = FormaPorTipo(QStringLiteral("D"));
                m.FkPagar = res.Recebimento;
                titulos.GravaCaixa(m);
            }
        }
        // Must follow the insert, since the new receipt or payment counts in the balance. The
        // Situacao it returns decides whether a compensation title is needed.
        const TSaldoTitulo saldo =
            titulos.RecalculaTitulo(b.Lado, b.Titulo, b.NomeiaUsuario ? sessao_.Usuario : 0);
        if (r && saldo.Situacao == QLatin1String("P") && b.Saldo() >= 2) res.Compensacao = Renegocia(b);
        guarda.Commit();
    });
    return res;
}

int TServicoBaixas::Renegocia(const TBaixa& b) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // The sums cover all receipts of the title, including the one Baixa has just inserted, so the
    // receipt must be written before this runs.
    const TServicoTitulos::TSomas s = TServicoTitulos(sessao_).Somas(TLado::Receber, b.Titulo);
    // Read before the UPDATE below, which overwrites VALOR; the note would otherwise quote the new
    // value.
    const qint64 anterior =
        data::ExecScalar(conn,
                         QStringLiteral("SELECT CAST(VALOR * 100 AS BIGINT) FROM CRECEBER WHERE CODIGO = :C"),
                         {{"C", b.Titulo}})
            .toLongLong();
    // The old title shrinks to the principal that was settled. With a face value of 10000,
    // interest of 500 and 4000 received, it closes at 4000 - 500 = 3500, and the new title takes
    // 10500 - 4000 = 6500, together 10000 again. The note goes into OBS only when that is empty,
    // so a user's own text is kept.
    data::ExecStatement(conn,
                        QStringLiteral("UPDATE CRECEBER SET VALOR = :V, VL_RESTANTE = 0, SITUACAO = 'T', "
                                       "OBS = CASE WHEN COALESCE(OBS, '') = '' THEN :OBS ELSE OBS END "
                                       "WHERE CODIGO = :C"),
                        {{"V", br::Reais(s.Recebido - s.Juros + s.Desconto)},
                         {"OBS", NotaCompensacao(anterior)},
                         {"C", b.Titulo}});
    const QDate hoje = sessao_.Hoje();
    // The new title keeps the old due date while it lies ahead; when it is missing, past or today,
    // the new title falls due today.
    const QDate venc = !b.Vencimento.isValid() || hoje >= b.Vencimento ? hoje : b.Vencimento;
    const int compensacao = TServicoLancamentos(sessao_).GravaCompensacao(
        b.Pessoa, b.Saldo() - b.Recebido, venc,
        QStringLiteral("Gerada por renegociação referente ao nº: ") + QString::number(b.Titulo));
    guarda.Commit();
    return compensacao;
}

// Collects the titles marked with FLAG 'S' and adds up the header. The list's order matters later,
// because BaixaLote hands the balances to the distribution in the same order.
TBaixaLote TServicoBaixas::PreparaLote(TLado lado, int pessoa, QDate hoje) {
    if (!hoje.isValid()) hoje = sessao_.Hoje();
    data::TConnection& conn = sessao_.Banco();
    const bool r = lado == TLado::Receber;
    TBaixaLote l;
    l.Lado = lado;
    l.Pessoa = pessoa;
    l.Data = hoje;
    const TEmpresaFinancas e = LeEmpresa(conn, sessao_.Empresa);
    data::TQuery q(&conn);
    q.SetSQL(
        QString("SELECT CODIGO, %1, DATA, DOC, CAST(COALESCE(VL_RESTANTE, 0) * 100 AS BIGINT), DTVENCIMENTO "
                "FROM %2 WHERE FLAG = 'S' AND %1 = :P ORDER BY DTVENCIMENTO, CODIGO")
            .arg(r ? "FKCLIENTE" : "FKFORNECE", r ? "CRECEBER" : "CPAGAR"));
    q.ParamByName("P").SetAsInteger(pessoa);
    q.Open();
    qint64 juros = 0, comJuros = 0;
    for (; !q.Eof(); q.Next()) {
        TTituloMarcado t;
        t.Codigo = q.Fields(0).AsInteger();
        t.Pessoa = q.Fields(1).AsInteger();
        t.Data = q.Fields(2).AsDate();
        t.Doc = q.Fields(3).AsString();
        t.Saldo = q.Fields(4).AsLargeInt();
        t.Vencimento = q.Fields(5).AsDate();
        if (r) {
            t.DiasAtraso = core::DiasAtraso(t.Vencimento, hoje, e.Carencia);
            t.PercJuros = e.JurosDia;
            // PERC x days x balance / 100, cut to thousandths of a real
            t.JurosMilesimos =
                MilesimosCortados(t.PercJuros * t.DiasAtraso * static_cast<double>(t.Saldo) / 10.0);
        }
        // The balance is in centavos, so it is multiplied by 10 to match the interest's
        // thousandths.
        t.SaldoComJurosMilesimos = t.Saldo * 10 + t.JurosMilesimos;
        l.Saldo += t.Saldo;
        juros += t.JurosMilesimos;
        comJuros += t.SaldoComJurosMilesimos;
        l.Titulos.append(t);
    }
    const auto centavos = [](qint64 mil) { return (mil + 5) / 10; }; // two decimals, halves up
    // The total is rounded once, after adding up the thousandths. Two titles with 494 each give
    // 988, hence 99 centavos, where rounding each title first would give 49 + 49 = 98.
    l.Juros = centavos(juros);
    l.TotalComJuros = centavos(comJuros);
    // An empty list or a zero balance would otherwise divide by zero.
    l.PercJuros = l.Saldo > 0 ? PercentualDoValor(l.Juros, l.Saldo) : 0;
    return l;
}

// Checks the header only, not the list of titles. The received amount must exceed the interest and
// may not exceed the final total: with interest of 50 and a total of 1050, 51 to 1050 pass.
std::optional<core::TCampoFaltando> TServicoBaixas::ValidaLote(const TBaixaLote& l) {
    const bool r = l.Lado == TLado::Receber;
    if (l.Plano <= 0) return core::TCampoFaltando{"FK_PLANO", "Preencha Plano de Contas"};
    if (l.Conta <= 0) return core::TCampoFaltando{"FK_CONTA", "Preencha Contas"};
    if (l.Forma <= 0) return core::TCampoFaltando{"FK_FPG", "Preencha Forma de Pagamento"};
    const QString total = r ? QStringLiteral("TOTAL_RECEBIDO") : QStringLiteral("TOTAL_PAGO");
    if (l.TotalFinal() < l.Recebido)
        return core::TCampoFaltando{total, r ? "Valor Recebido não pode ser maior que Valor à Receber!"
                                             : "Valor Pago não pode ser maior que Valor à Pagar!"};
    // money that covers only the interest would pay no title and be recorded nowhere
    if (l.Juros > l.Recebido || (l.Recebido > 0 && l.Juros >= l.Recebido))
        return core::TCampoFaltando{total, r ? "Valor Recebido não pode ser menor que o Juros!"
                                             : "Valor Pago não pode ser menor que o Juros!"};
    if (l.Recebido <= 0)
        return core::TCampoFaltando{total, r ? "Informe o valor Pago!" : "Informe o Valor Pago!"};
    return std::nullopt;
}

// Writes the header, spreads the money over the titles and settles each one. Payables finish in
// their own branch; receivables go on to the compensation title and the rebuilt cash rows. It all
// shares one transaction, so an exception on the way leaves before the commit.
int TServicoBaixas::BaixaLote(const TBaixaLote& l) {
    if (auto falta = ValidaLote(l)) throw Exception(falta->Mensagem);
    const bool r = l.Lado == TLado::Receber;
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const QString cabecalho = r ? QStringLiteral("CRRECEBIMENTO_LOTE") : QStringLiteral("CPPAGAMENTO_LOTE");
    // The header comes first because every receipt or payment of the batch stores its code.
    const int lote = ProximoCodigo(conn, cabecalho);
    data::ExecStatement(
        conn,
        "INSERT INTO " + cabecalho +
            " (CODIGO, DATA, FK_PLANO, FK_CONTA, FK_FPG, SALDO, JUROS_PERC, JUROS_VALOR, "
            "TOTAL_C_JUROS, DESCONTO_PERC, DESCONTO_VALOR, TOTAL_FINAL, " +
            (r ? "TOTAL_RECEBIDO" : "TOTAL_PAGO") +
            ", FK_EMPRESA, FK_USUARIO) VALUES (:C, :D, :P, :CT, :F, :S, :JP, :JV, :TCJ, :DP, :DV, "
            ":TF, :TR, :E, :U)",
        {{"C", lote},
         {"D", l.Data},
         {"P", l.Plano},
         {"CT", l.Conta},
         {"F", l.Forma},
         {"S", br::Reais(l.Saldo)},
         {"JP", l.PercJuros},
         {"JV", br::Reais(l.Juros)},
         {"TCJ", br::Reais(l.TotalComJuros)},
         {"DP", l.PercDesconto},
         {"DV", br::Reais(l.Desconto)},
         {"TF", br::Reais(l.TotalFinal())},
         {"TR", br::Reais(l.Recebido)},
         {"E", sessao_.Empresa},
         {"U", Nulo(sessao_.Usuario)}});

    TLote distribuicao;
    distribuicao.Recebido = l.Recebido;
    distribuicao.Juros = l.Juros;
    distribuicao.Desconto = l.Desconto;
    distribuicao.PercDesconto = l.PercDesconto;
    distribuicao.Pagar = !r;
    // Saldos must stay parallel to l.Titulos, since each share returned points back to its title
    // through Indice.
    for (const TTituloMarcado& t : l.Titulos)
        distribuicao.Saldos.push_back(t.Saldo);
    const std::vector<TParcelaLote> parcelas = DistribuiLote(distribuicao);

    TServicoTitulos titulos(sessao_);
    const QString nome = NomePessoa(l.Pessoa);
    // Joins what the whole batch shares with one title's share of the money. Due date and company
    // are left unset, as neither the insert nor the cash rows read them.
    const auto baixaDe = [&](const TTituloMarcado& t, const TParcelaLote& p) {
        TBaixa b;
        b.Lado = l.Lado;
        b.Titulo = t.Codigo;
        b.Pessoa = t.Pessoa;
        b.NomePessoa = nome;
        b.Data = l.Data;
        b.Plano = l.Plano;
        b.Conta = l.Conta;
        b.Forma = l.Forma;
        b.Parcela = p.Principal;
        b.Juros = p.Juros;
        b.Desconto = p.Desconto;
        b.Recebido = p.Recebido;
        b.PercJuros = p.PercJuros;
        b.PercDesconto = p.PercDesconto;
        b.Caixa = l.Caixa;
        return b;
    };

    if (!r) {
        // each payment is followed by its title and its cash exit
        for (const TParcelaLote& p : parcelas) {
            const TTituloMarcado& t = l.Titulos[p.Indice];
            const TBaixa b = baixaDe(t, p);
            const int pagamento = InsereLiquidacao(b, lote);
            titulos.RecalculaTitulo(TLado::Pagar, t.Codigo);
            TMovimentoCaixa m;
            m.Emissao = sessao_.Hoje();
            m.Hora = sessao_.Hora();
            m.Doc = QStringLiteral("PAG.%1/%2").arg(t.Codigo).arg(pagamento);
            m.TipoMovimento = QStringLiteral("PA");
            m.Conta = l.Conta;
            m.Plano = l.Plano;
            m.FormaPagamento = l.Forma;
            m.Historico = nome;
            m.Saida = p.Recebido;
            m.FkPagar = pagamento;
            titulos.GravaCaixa(m);
        }
        data::ExecStatement(conn, QStringLiteral("UPDATE CPAGAR SET FLAG = 'N' WHERE FKFORNECE = :P"),
                            {{"P", l.Pessoa}});
        // Payables end here, so no compensation title is made for them.
        guarda.Commit();
        return lote;
    }

    for (const TParcelaLote& p : parcelas)
        InsereLiquidacao(baixaDe(l.Titulos[p.Indice], p), lote);

    // titles recomputed from all their receipts; what stays open of a short batch goes to
    // one compensation title and every marked title not paid in full is closed
    QList<const TTituloMarcado*> abertos;
    // Iterates by reference because `abertos` keeps pointers to these elements; a copy would leave
    // them dangling. The sums include receipts from before this batch, so a title the batch's
    // money did not reach may still be recomputed here.
    for (const TTituloMarcado& t : l.Titulos) {
        const TServicoTitulos::TSomas s = titulos.Somas(TLado::Receber, t.Codigo);
        if (s.Recebido > 0) {
            const TSaldoTitulo saldo = titulos.RecalculaTitulo(TLado::Receber, t.Codigo);
            if (saldo.Situacao == QLatin1String("T"))
                data::ExecStatement(conn,
                                    QStringLiteral("UPDATE CRECEBER SET VL_RESTANTE = 0 WHERE CODIGO = :C"),
                                    {{"C", t.Codigo}});
            else
                abertos.append(&t);
        } else {
            abertos.append(&t);
        }
    }
    // All open titles are closed and share a single new one. For two titles of 10000 and 5000
    // without interest, with 12000 received and shared as 10000 and 2000, the second closes at
    // 2000 and the new title is worth 15000 - 12000 = 3000.
    if (l.Recebido < l.TotalFinal() && !abertos.isEmpty()) {
        for (const TTituloMarcado* t : abertos) {
            const TServicoTitulos::TSomas s = titulos.Somas(TLado::Receber, t->Codigo);
            // the note keeps the face value the title gives up when it is closed
            const qint64 anterior =
                data::ExecScalar(
                    conn,
                    QStringLiteral("SELECT CAST(VALOR * 100 AS BIGINT) FROM CRECEBER WHERE CODIGO = :C"),
                    {{"C", t->Codigo}})
                    .toLongLong();
            data::ExecStatement(
                conn,
                QStringLiteral("UPDATE CRECEBER SET VALOR = :V, VL_RESTANTE = 0, SITUACAO = 'T', "
                               "OBS = CASE WHEN COALESCE(OBS, '') = '' THEN :OBS ELSE OBS END "
                               "WHERE CODIGO = :C"),
                {{"V", br::Reais(s.Recebido - s.Juros + s.Desconto)},
                 {"OBS", NotaCompensacao(anterior)},
                 {"C", t->Codigo}});
        }
        // The first open title in payment order lends the new one its person, its due date and the
        // number quoted in the text.
        const TTituloMarcado* primeiro = abertos.first();
        const QDate hoje = sessao_.Hoje();
        const QDate venc =
            !primeiro->Vencimento.isValid() || hoje >= primeiro->Vencimento ? hoje : primeiro->Vencimento;
        TServicoLancamentos(sessao_).GravaCompensacao(
            primeiro->Pessoa, l.TotalFinal() - l.Recebido, venc,
            QStringLiteral("Gerada por renegociação referente ao nº: ") + QString::number(primeiro->Codigo));
    }

    // one money row per title for all its receipts, rebuilt at each batch
    for (const TTituloMarcado& t : l.Titulos) {
        // Summed over all of the title's receipts, so an earlier receipt of 3000 and 2000 from
        // this batch become one cash row of 5000, linked to the lowest receipt code.
        const TServicoTitulos::TSomas s = titulos.Somas(TLado::Receber, t.Codigo);
        if (s.Recebido <= 0) continue;
        data::TQuery rec(&conn);
        rec.SetSQL(QStringLiteral("SELECT CODIGO FROM CRRECEBIMENTO WHERE FKRECEBER = :T ORDER BY CODIGO"));
        rec.ParamByName("T").SetAsInteger(t.Codigo);
        rec.Open();
        const int referencia = rec.Fields(0).AsInteger();
        // the rows of the title's other receipts go too, or the total would count them twice
        for (rec.Next(); !rec.Eof(); rec.Next())
            titulos.RemoveCaixa(TVinculoCaixa::Recebimento, rec.Fields(0).AsInteger());
        // An empty share is enough: CaixaRecebimento takes the amount from its own argument and
        // reads only the identity, date, plan, account, form and till from b.
        TBaixa b = baixaDe(t, TParcelaLote{});
        CaixaRecebimento(b, referencia, s.Recebido, QStringLiteral("TX CARTÃO-") + nome,
                         QStringLiteral("TC"));
    }
    // Clears the mark on all of the customer's receivables, including those the money did not
    // reach.
    data::ExecStatement(conn, QStringLiteral("UPDATE CRECEBER SET FLAG = 'N' WHERE FKCLIENTE = :P"),
                        {{"P", l.Pessoa}});
    guarda.Commit();
    return lote;
}

// COALESCE is needed because a receipt settled on its own stores NULL as its batch.
bool TServicoBaixas::LiquidadoEmLote(int titulo) {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COUNT(*) FROM CRRECEBIMENTO WHERE FKRECEBER = :T AND "
                                           "COALESCE(FKLOTE, 0) > 0"),
                            {{"T", titulo}})
               .toInt() > 0;
}

// Here the receipts already exist, so only cash rows are written; the title's balance is left
// alone.
void TServicoBaixas::RefazCaixaLote(int titulo) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    TServicoTitulos titulos(sessao_);
    const TServicoTitulos::TSomas s = titulos.Somas(TLado::Receber, titulo);
    if (s.Recebido > 0) {
        // linked to the first receipt as the batch links it; dated and booked as the last
        data::TQuery rec(&conn);
        // Sorted by code downwards, so the single row fetched is the latest receipt, while the
        // subquery brings the code of the first. The same title is bound twice, under two names.
        rec.SetSQL(QStringLiteral(
            "SELECT FIRST 1 R.DATA, R.FKPLANO, R.FKCONTA, R.FK_FORMA_PGTO, R.ID_SUBCAIXA, C.FKCLIENTE, "
            "(SELECT MIN(CODIGO) FROM CRRECEBIMENTO WHERE FKRECEBER = :T1) AS PRIMEIRO FROM CRRECEBIMENTO R "
            "JOIN CRECEBER C ON C.CODIGO = R.FKRECEBER WHERE R.FKRECEBER = :T2 ORDER BY R.CODIGO DESC"));
        rec.ParamByName("T1").SetAsInteger(titulo);
        rec.ParamByName("T2").SetAsInteger(titulo);
        rec.Open();
        TBaixa b;
        b.Titulo = titulo;
        b.Pessoa = rec.FieldByName("FKCLIENTE").AsInteger();
        b.NomePessoa = NomePessoa(b.Pessoa);
        b.Data = rec.FieldByName("DATA").AsDate();
        if (!b.Data.isValid()) b.Data = sessao_.Hoje();
        b.Plano = rec.FieldByName("FKPLANO").AsInteger();
        b.Conta = rec.FieldByName("FKCONTA").AsInteger();
        b.Forma = rec.FieldByName("FK_FORMA_PGTO").AsInteger();
        b.Caixa.Lote = rec.FieldByName("ID_SUBCAIXA").AsInteger();
        // The stored till code is all that remains of the context, so Ativo is derived from it;
        // MovimentoRecebimento would ignore the code without it.
        b.Caixa.Ativo = b.Caixa.Lote > 0;
        const int primeiro = rec.FieldByName("PRIMEIRO").AsInteger();
        rec.Close();
        // The `novo` argument is left at false, so rows still linked to the first receipt are
        // removed before the new total is written.
        CaixaRecebimento(b, primeiro, s.Recebido, QStringLiteral("TX CARTÃO-") + b.NomePessoa,
                         QStringLiteral("TC"));
    }
    guarda.Commit();
}

} // namespace qelt::finance
