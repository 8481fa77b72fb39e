/*
 * Lists, validates, saves and deletes the entries of a customer's account in PESSOA_CONTA. The
 * list and the previous balance build their SQL from the same join and condition helpers, so both
 * follow the same search. Saving a credit also writes a cash movement linked to the entry by its
 * code, and deleting an entry removes that movement. Both work inside a transaction, so entry and
 * cash change together.
 */
#include "finance/FichaCliente.h"

#include "core/BuscaPorParte.h"
#include "finance/Titulos.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

namespace qelt::finance {

namespace {

// Zero means nothing chosen and is stored as a typed null, so the optional columns for plan,
// account and payment form never hold a code 0.
QVariant NuloFicha(int v) {
    return v ? QVariant(v) : QVariant(QMetaType::fromType<int>());
}

// The search's condition (without the period when `periodo` is false).
QString CondicaoFicha(const TFiltroFicha& f, QVariantMap& params, bool periodo) {
    const QString texto = f.Texto.trimmed();
    const QString prefixo = f.PorParte ? QStringLiteral("%") : QString();
    switch (f.Coluna) {
    case TColunaFicha::Codigo: {
        bool ok = false;
        const int n = texto.toInt(&ok);
        if (texto.isEmpty()) return {};
        // Text that is no number searches for code -1 instead of dropping the condition, which
        // would list every entry.
        params["CODIGO"] = ok ? n : -1;
        return QStringLiteral(" AND PC.CODIGO = :CODIGO");
    }
    case TColunaFicha::Emissao:
        // A missing end date makes the period a single day. Without a valid start there is no
        // period condition at all.
        if (!periodo || !f.Inicio.isValid()) return {};
        params["INICIO"] = f.Inicio;
        params["FIM"] = f.Fim.isValid() ? f.Fim : f.Inicio;
        return QStringLiteral(" AND PC.DATA_EMISSAO BETWEEN :INICIO AND :FIM");
    case TColunaFicha::Cliente:
        if (f.Texto.isEmpty()) return {};
        params["TEXTO"] = prefixo + f.Texto + "%";
        return QStringLiteral(" AND P.RAZAO LIKE :TEXTO");
    case TColunaFicha::Historico:
        if (f.Texto.isEmpty()) return {};
        params["TEXTO"] = prefixo + f.Texto + "%";
        return QStringLiteral(" AND PC.HISTORICO LIKE :TEXTO");
    case TColunaFicha::Entrada:
    case TColunaFicha::Saida:
        // An amount that cannot be read adds no condition, so the list stays unfiltered rather
        // than failing.
        if (texto.isEmpty() || !br::TDinheiro::LeOpcional(texto)) return {};
        params["VALOR"] = br::TDinheiro::Le(texto).Reais();
        return f.Coluna == TColunaFicha::Entrada ? QStringLiteral(" AND PC.ENTRADA >= :VALOR")
                                                 : QStringLiteral(" AND PC.SAIDA >= :VALOR");
    }
    return {};
}

// The join to the people of the searched name's rarest group, or a space.
QString JuncaoFicha(data::TConnection& banco, const TFiltroFicha& f, QVariantMap& params) {
    // The returned space is needed: the callers go straight on with "WHERE", which would otherwise
    // run into the column name before it. Only a search by part of the customer's name gets a
    // join, and the LIKE from CondicaoFicha still applies on top of it.
    if (!f.PorParte || f.Coluna != TColunaFicha::Cliente || f.Texto.trimmed().isEmpty())
        return QStringLiteral(" ");
    const core::TBuscaPorParte parte = core::PreparaBuscaPorParte(
        banco, QStringLiteral("PESSOA_TRIGRAMA"), {1}, f.Texto, core::TComparaBusca::PadraoLike);
    parte.Vincula(params);
    return parte.Vazia() ? QStringLiteral(" ") : parte.Juncao(QStringLiteral("PC.FKPESSOA"));
}

} // namespace

QString TServicoFicha::SqlLista(data::TConnection& banco, const TFiltroFicha& f, int empresa,
                                QVariantMap& params) {
    // Indexed by the value of f.Coluna, so the entries must keep the order of TColunaFicha. The
    // searched column is also the one the list is sorted by.
    static const char* ordens[] = {"PC.CODIGO",    "PC.DATA_EMISSAO", "P.RAZAO",
                                   "PC.HISTORICO", "PC.ENTRADA",      "PC.SAIDA"};
    params["EMPRESA"] = empresa;
    return QStringLiteral(
               "SELECT PC.*, P.RAZAO FROM PESSOA_CONTA PC LEFT JOIN PESSOA P ON P.CODIGO = PC.FKPESSOA") +
           JuncaoFicha(banco, f, params) + QStringLiteral("WHERE PC.FKEMPRESA = :EMPRESA") +
           CondicaoFicha(f, params, true) + " ORDER BY " + ordens[static_cast<int>(f.Coluna)];
}

// The balance is credits less debits dated strictly before the start, so the first day's own
// entries are not counted in it. The sum is scaled to centavos in SQL: 100.00 in and 30.50 out
// give 6950.
qint64 TServicoFicha::SaldoAnterior(const TFiltroFicha& f) {
    if (!f.Inicio.isValid()) throw Exception(QStringLiteral("Data inicial inválida!"));
    QVariantMap params{{"EMPRESA", sessao_.Empresa}, {"ANTES", f.Inicio}};
    const QString sql =
        QStringLiteral("SELECT CAST(COALESCE(SUM(COALESCE(PC.ENTRADA, 0) - COALESCE(PC.SAIDA, 0)), 0) "
                       "* 100 AS BIGINT) FROM PESSOA_CONTA PC LEFT JOIN PESSOA P ON P.CODIGO = "
                       "PC.FKPESSOA") +
        JuncaoFicha(sessao_.Banco(), f, params) +
        QStringLiteral("WHERE PC.FKEMPRESA = :EMPRESA AND PC.DATA_EMISSAO < :ANTES") +
        CondicaoFicha(f, params, false);
    return data::ExecScalar(sessao_.Banco(), sql, params).toLongLong();
}

// Prepares an entry with today's date, the session's company and that company's default plan. A
// company without one gives plan 0, which ValidaCredito refuses until one is chosen.
TLancamentoFicha TServicoFicha::Novo() {
    TLancamentoFicha l;
    l.Emissao = sessao_.Hoje();
    l.Empresa = sessao_.Empresa;
    l.Plano = data::ExecScalar(sessao_.Banco(),
                               QStringLiteral("SELECT ID_PLA_CONTA_FICHA_CLI FROM EMPRESA WHERE CODIGO = :E"),
                               {{"E", sessao_.Empresa}})
                  .toInt();
    return l;
}

// An unknown code returns a default-constructed entry and no error. Fields are read by position,
// so a change to the SELECT must keep the numbers below in step.
TLancamentoFicha TServicoFicha::Le(int codigo) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral(
        "SELECT CODIGO, FKPESSOA, FKEMPRESA, DATA_EMISSAO, HISTORICO, DOCUMENTO, "
        "CAST(COALESCE(ENTRADA, 0) * 100 AS BIGINT), CAST(COALESCE(SAIDA, 0) * 100 AS BIGINT), "
        "FKPLANO, FK_CONTA, FK_FPG, BLOQUEADO, FKVENDA FROM PESSOA_CONTA WHERE CODIGO = :C"));
    q.ParamByName("C").SetAsInteger(codigo);
    q.Open();
    TLancamentoFicha l;
    if (q.IsEmpty()) return l;
    l.Codigo = q.Fields(0).AsInteger();
    l.Pessoa = q.Fields(1).AsInteger();
    l.Empresa = q.Fields(2).AsInteger();
    l.Emissao = q.Fields(3).AsDate();
    l.Historico = q.Fields(4).AsString();
    l.Documento = q.Fields(5).AsString();
    l.Entrada = q.Fields(6).AsLargeInt();
    l.Saida = q.Fields(7).AsLargeInt();
    l.Plano = q.Fields(8).AsInteger();
    l.Conta = q.Fields(9).AsInteger();
    l.Forma = q.Fields(10).AsInteger();
    l.Bloqueado = q.Fields(11).AsString() == QLatin1String("S");
    l.Venda = q.Fields(12).AsInteger();
    return l;
}

// Checks run in order and the first missing field is the one reported. Either amount is enough
// here.
std::optional<core::TCampoFaltando> TServicoFicha::ValidaDebito(const TLancamentoFicha& l) {
    if (l.Pessoa <= 0) return core::TCampoFaltando{"FKPESSOA", "Selecione o Cliente!"};
    if (l.Historico.trimmed().isEmpty()) return core::TCampoFaltando{"HISTORICO", "Informe o Histórico!"};
    if (l.Entrada <= 0 && l.Saida <= 0) return core::TCampoFaltando{"SAIDA", "Digite o Valor!"};
    return std::nullopt;
}

// Plan, account and payment form are required, unlike for a debit, because Grava copies them into
// the cash movement. Only Entrada counts as the amount.
std::optional<core::TCampoFaltando> TServicoFicha::ValidaCredito(const TLancamentoFicha& l) {
    if (l.Pessoa <= 0) return core::TCampoFaltando{"FKPESSOA", "Selecione o Cliente!"};
    if (l.Plano <= 0) return core::TCampoFaltando{"FKPLANO", "Selecione o Plano de Contas!"};
    if (l.Conta <= 0) return core::TCampoFaltando{"FK_CONTA", "Selecione a Conta de Destino!"};
    if (l.Forma <= 0) return core::TCampoFaltando{"FK_FPG", "Selecione a Forma de Pagamento!"};
    if (l.Historico.trimmed().isEmpty()) return core::TCampoFaltando{"HISTORICO", "Informe o Histórico!"};
    if (l.Entrada <= 0) return core::TCampoFaltando{"ENTRADA", "Digite o Valor!"};
    return std::nullopt;
}

// Returns an empty text when editing may go on. Grava does not ask this itself, so the caller has
// to do so before saving.
QString TServicoFicha::RecusaEdicao(const TLancamentoFicha& l) {
    if (l.Bloqueado) return QStringLiteral("Não é possivel alterar lançamento automático!");
    if (l.Venda >= 1)
        return QStringLiteral("Lançamento gerado pela VENDA Nº") + QString::number(l.Venda) +
               QStringLiteral("\rNão pode ser alterado por esta tela!\rÉ necessário alterar a Venda!");
    return {};
}

QString TServicoFicha::RecusaExclusao(const TLancamentoFicha& l) {
    if (l.Venda >= 1)
        return QStringLiteral("Lançamento gerado pela VENDA Nº") + QString::number(l.Venda) +
               QStringLiteral("\rNão pode ser excluida por esta tela!\rÉ necessário Cancelar a Venda!");
    return {};
}

// Inserts or updates one entry and returns its code. Validation comes before the transaction
// starts, so a refused entry touches nothing.
int TServicoFicha::Grava(const TLancamentoFicha& entrada, bool credito) {
    if (auto falta = credito ? ValidaCredito(entrada) : ValidaDebito(entrada))
        throw Exception(falta->Mensagem);
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    TLancamentoFicha l = entrada;
    // A code that is set but not in the table still counts as new and is inserted under that same
    // code. This is decided before a code is drawn, while 0 still marks an unsaved entry.
    const bool novo =
        l.Codigo == 0 ||
        data::ExecScalar(conn, QStringLiteral("SELECT COUNT(*) FROM PESSOA_CONTA WHERE CODIGO = :C"),
                         {{"C", l.Codigo}})
                .toInt() == 0;
    if (l.Codigo == 0) l.Codigo = ProximoCodigo(conn, QStringLiteral("PESSOA_CONTA"));
    if (!l.Empresa) l.Empresa = sessao_.Empresa;
    // History is stored in capitals and cut to 50 characters, the document to 10, and a missing
    // date becomes today.
    const QVariantMap p{{"C", l.Codigo},
                        {"P", l.Pessoa},
                        {"D", l.Emissao.isValid() ? l.Emissao : sessao_.Hoje()},
                        {"H", l.Historico.toUpper().left(50)},
                        {"DOC", l.Documento.left(10)},
                        {"E", br::Reais(l.Entrada)},
                        {"S", br::Reais(l.Saida)},
                        {"EMP", l.Empresa},
                        {"PL", NuloFicha(l.Plano)},
                        {"CT", NuloFicha(l.Conta)},
                        {"F", NuloFicha(l.Forma)}};
    // A new entry starts with BLOQUEADO 'N'. The UPDATE leaves that flag and FKVENDA as they are.
    if (novo)
        data::ExecStatement(
            conn,
            QStringLiteral("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, DATA_EMISSAO, HISTORICO, "
                           "DOCUMENTO, ENTRADA, SAIDA, FKEMPRESA, FKPLANO, FK_CONTA, FK_FPG, BLOQUEADO) "
                           "VALUES (:C, :P, :D, :H, :DOC, :E, :S, :EMP, :PL, :CT, :F, 'N')"),
            p);
    else
        data::ExecStatement(
            conn,
            QStringLiteral("UPDATE PESSOA_CONTA SET FKPESSOA = :P, DATA_EMISSAO = :D, HISTORICO = :H, "
                           "DOCUMENTO = :DOC, ENTRADA = :E, SAIDA = :S, FKEMPRESA = :EMP, "
                           "FKPLANO = :PL, FK_CONTA = :CT, FK_FPG = :F WHERE CODIGO = :C"),
            p);
    if (credito) {
        TServicoTitulos titulos(sessao_);
        // Removing the old cash movement first lets a credit be saved repeatedly with one movement
        // left; otherwise each save would add another.
        titulos.RemoveCaixa(TVinculoCaixa::FichaCliente, l.Codigo);
        const QString nome =
            data::ExecScalar(conn, QStringLiteral("SELECT RAZAO FROM PESSOA WHERE CODIGO = :C"),
                             {{"C", l.Pessoa}})
                .toString();
        TMovimentoCaixa m;
        // The cash movement carries the moment of saving, not the entry's own date.
        m.Emissao = sessao_.Hoje();
        m.Hora = sessao_.Hora();
        m.Doc = QStringLiteral("NT.") + QString::number(l.Codigo);
        m.Historico = QStringLiteral("NOTA Nº") + QString::number(l.Codigo) + " " + nome;
        m.Conta = l.Conta;
        m.Plano = l.Plano;
        m.FormaPagamento = l.Forma;
        m.Entrada = l.Entrada;
        m.TipoMovimento = QStringLiteral("RE");
        // This link is what ties the movement to the entry, for the removal above on a later save
        // and for Exclui. Entry 57 also shows as "NT.57" in the document field.
        m.FkFichaCli = l.Codigo;
        titulos.GravaCaixa(m);
    }
    guarda.Commit();
    return l.Codigo;
}

// Takes away the linked cash movement along with the entry. It does not consult RecusaExclusao, so
// the caller must do that first; a code with no entry deletes no row from PESSOA_CONTA.
void TServicoFicha::Exclui(int codigo) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    TServicoTitulos(sessao_).RemoveCaixa(TVinculoCaixa::FichaCliente, codigo);
    data::ExecStatement(conn, QStringLiteral("DELETE FROM PESSOA_CONTA WHERE CODIGO = :C"), {{"C", codigo}});
    guarda.Commit();
}

} // namespace qelt::finance
