/*
 * Creates, edits and totals NF-e notes. The header travels as a row in the caller's memory, while
 * items, references and authorised parties are read from the database when needed. NovaNota
 * prepares a marked header, GravaCabecalho stores it and clears the mark, and each item change
 * recomputes taxes and then the totals on both the stored header and the one in memory. Salva
 * finally spreads the header's discount, freight, insurance and other costs over the items. Item
 * changes and Salva run under a transaction guard and put the header in memory back when they
 * fail.
 */
#include "nfe/ServicoNFe.h"

#include "core/ServicoConsultas.h"
#include "core/ServicoEmpresa.h"
#include "dfe/CfopNFe.h"
#include "dfe/GruposIcmsNFe.h"
#include "dfe/ItensNFe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/campos/CamposICMS.h"
#include "nfe/ItemNFe.h"
#include "nfe/PostagemNFe.h"
#include "nfe/TotaisNFe.h"
#include "platform/brasil/Contribuinte.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QDate>
#include <algorithm>

namespace qelt::nfe {

namespace {

// Keys drawn as the largest plus one can be taken by another terminal between the draw and
// the insert: drawn again this many times before giving up.
constexpr int kTentativasChave = 5;

// Marks a note drawn by NovaNota and not stored yet; never a column.
const QString kNova = QStringLiteral("@NOVA");

// Header amounts and weights that NovaNota starts at 0.0, so a note without items holds numbers
// there and not nulls.
const char* const kZeradosNovaNota[] = {
    "SUBTOTAL", "TOTAL",        "FRETE",           "OUTROS",      "SEGURO",    "DESCONTO",
    "BASEICMS", "BASE_ST",      "BASEICMSPIS",     "BASEICMSCOF", "TOTAL_IPI", "TOTALICMS",
    "TOTAL_ST", "TOTALICMSPIS", "TOTALICMSCOFINS", "PESOB",       "PESOL"};

} // namespace

TServicoNFe::TServicoNFe(core::TSessao sessao, TFormaNFe forma) : sessao_(std::move(sessao)), forma_(forma) {}

QVariant TServicoNFe::escalar(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(sessao_.Banco(), sql, params);
}

// Builds the generator name from the table, for example GEN_NFE_MASTER_ID. The key is not reserved
// by this call, so inserts must be ready for a key violation and draw again.
int TServicoNFe::proximoCodigo(const QString& tabela) {
    // the table name is one of this file's constants, never outside input
    return data::ProximaChave(sessao_.Banco(), "GEN_" + tabela + "_ID", tabela);
}

std::vector<TLinhaNFe> TServicoNFe::linhas(const QString& sql, const QVariantMap& params) {
    return LinhasNFe(sessao_.Banco(), sql, params);
}

// Read once per table and kept for the life of this service object, so a column added meanwhile is
// not noticed. The system table pads names with spaces, hence the TRIM; without it no key of a row
// would match.
QStringList TServicoNFe::colunas(const QString& tabela) {
    if (auto it = colunas_.find(tabela); it != colunas_.end()) return *it;
    QStringList r;
    for (const auto& l : linhas("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS WHERE "
                                "RDB$RELATION_NAME = :T",
                                {{"T", tabela}}))
        r << l.S("NOME");
    colunas_.insert(tabela, r);
    return r;
}

// Inserts or updates by CODIGO whatever part of the row matches real columns. A row with CODIGO,
// QTD and P_FCP, updated in NFE_DETALHE, becomes "UPDATE NFE_DETALHE SET QTD = :QTD WHERE CODIGO =
// :CODIGO" when P_FCP is not a column there. Names are compared case-sensitively, so keys must be
// written as the database stores them.
void TServicoNFe::grava(const QString& tabela, const TLinhaNFe& linha, bool inserir) {
    // only the table's own columns are written; derived and display values are left out
    const QStringList existentes = colunas(tabela);
    QStringList nomes;
    QVariantMap params;
    for (auto it = linha.Valores().begin(); it != linha.Valores().end(); ++it) {
        if (!existentes.contains(it.key())) continue;
        nomes << it.key();
        params.insert(it.key(), it.value());
    }
    QString sql;
    if (inserir) {
        QStringList marcas;
        for (const auto& n : nomes)
            marcas << ":" + n;
        sql = "INSERT INTO " + tabela + " (" + nomes.join(", ") + ") VALUES (" + marcas.join(", ") + ")";
    } else {
        QStringList sets;
        // CODIGO is left out of SET but stays among the parameters, because the WHERE clause binds
        // it. An update therefore needs a row that carries CODIGO.
        for (const auto& n : nomes)
            if (n != "CODIGO") sets << n + " = :" + n;
        // With no column but the key there is nothing to update, and an empty SET would be invalid
        // SQL.
        if (sets.isEmpty()) return;
        sql = "UPDATE " + tabela + " SET " + sets.join(", ") + " WHERE CODIGO = :CODIGO";
    }
    data::ExecStatement(sessao_.Banco(), sql, params);
}

// The origin decides the source: notes from the list take the series in VENDAS_PARAMETROS, others
// the one in EMPRESA, where null or empty falls back to "1".
QString TServicoNFe::SerieNFe(TOrigemNFe origem) {
    if (origem == TOrigemNFe::Lista)
        return escalar("SELECT SERIE_NFE FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", sessao_.Empresa}})
            .toString();
    const QVariant s = escalar("SELECT NFE_SERIE FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}});
    return s.isNull() || s.toString().isEmpty() ? QStringLiteral("1") : s.toString();
}

// Order of choice: the initial number while the company's flag is S, then the largest stored
// number plus one, then the initial number, then 1. With initial 500 and largest 37, the flag
// gives 500 and its absence 38; with no note stored in the series it is 500 either way. Nothing is
// reserved, so GravaCabecalho checks the number again.
int TServicoNFe::ProximoNumero(const QString& serie) {
    const auto emp = linhas("SELECT USAR_NUMERO_INICIAL, N_INICIAL_NFE FROM EMPRESA WHERE CODIGO = :E",
                            {{"E", sessao_.Empresa}});
    const int inicial = emp.empty() ? 0 : emp.front().I("N_INICIAL_NFE");
    if (!emp.empty() && emp.front().S("USAR_NUMERO_INICIAL") == "S") return inicial > 0 ? inicial : 1;
    const int maior =
        escalar("SELECT COALESCE(MAX(NUMERO), 0) FROM NFE_MASTER WHERE FKEMPRESA = :E AND SERIE = :S",
                {{"E", sessao_.Empresa}, {"S", serie}})
            .toInt();
    if (maior != 0) return maior + 1;
    return inicial > 0 ? inicial : 1;
}

// Builds the header in memory and inserts no note. Code and number are provisional until
// GravaCabecalho succeeds, so a note dropped before that leaves no row in NFE_MASTER.
TLinhaNFe TServicoNFe::NovaNota(TOrigemNFe origem, const TDadosOrigem& dados) {
    TLinhaNFe n;
    const QString serie = SerieNFe(origem);
    // The mark travels in the row itself; grava skips it because it matches no column.
    n.Set(kNova, true);
    n.Set("CODIGO", proximoCodigo("NFE_MASTER"));
    n.Set("FKEMPRESA", sessao_.Empresa);
    n.Set("SERIE", serie);
    n.Set("NUMERO", ProximoNumero(serie));
    // Derived from NUMERO, so the number has to be set first.
    n.Set("CNF", QString::number(fiscal::GerarCodigoNumerico(n.I("NUMERO"), 8)));
    n.Set("SITUACAO", "1");
    n.Set("MODELO", "55");
    n.Set("DATA_EMISSAO", sessao_.Hoje());
    n.Set("DATA_SAIDA", sessao_.Hoje());
    for (const char* c : kZeradosNovaNota)
        n.Set(QLatin1String(c), 0.0);
    for (const char* c : {"TPPAG", "INDPAG", "TPINTEGRA", "TPBANDEIRA"})
        n.Set(QLatin1String(c), 0);
    // the Frete tab shows its captions as placeholders: nothing is a volume until typed
    n.Set("QVOL", 0);
    n.Set("FINALIDADE", "0");
    n.Set("TIPO_FRETE", "5");
    n.Set("MOVIMENTO", "S");
    n.Set("MARCA", QString());
    n.Set("ESPECIE", QString());
    n.Set("OBSFISCO", escalar("SELECT OBSFISCO FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}}));
    n.Set("ID_TRANSPORTADOR", escalar("SELECT TRANSPORTADOR_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                                      {{"E", sessao_.Empresa}}));
    n.Set("CONSUMIDOR_FINAL", "N");
    n.Set("CFOP", 5102);
    n.Set("IMPORTOU", "N");
    // The values set above are the defaults of a note typed by hand. A note drawn from another
    // origin overrides them with its customer and sale.
    if (origem != TOrigemNFe::Lista) {
        n.Set("IMPORTOU", "S");
        // a contributor buys to resell or to produce: a final consumer only when the clerk says so
        const auto cli = linhas("SELECT ISENTO, IE FROM PESSOA WHERE CODIGO = :C", {{"C", dados.Cliente}});
        const bool contribuinte =
            !cli.empty() &&
            br::ContribuinteDoCadastro(cli.front().S("ISENTO"), cli.front().S("IE")).Indicador ==
                br::TIndicadorIE::Contribuinte;
        // A customer without a register row does not count as a contributor and so ends as a final
        // consumer.
        n.Set("CONSUMIDOR_FINAL", contribuinte ? "N" : "S");
        n.Set("ID_CLIENTE", dados.Cliente);
        n.Set("FKVENDA", dados.Venda);
        // A sale order that already has an NFC-e key leaves under 5929 in place of the default
        // 5102.
        if (origem == TOrigemNFe::PedidoVenda && !dados.ChaveNFCe.isEmpty()) n.Set("CFOP", 5929);
    }
    return n;
}

TLinhaNFe TServicoNFe::AbreNota(int codigo) {
    auto r = linhas("SELECT * FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigo}});
    if (r.empty()) throw ENFe(QStringLiteral("NF-e não encontrada!"));
    return r.front();
}

// Lets through states 1, 4 and 7 (ABERTA, DUPLICIDADE and CONTINGÊNCIA); an empty or unknown state
// is refused like a transmitted one.
void TServicoNFe::VerificaEdicao(const TLinhaNFe& nota) {
    const QString s = nota.S("SITUACAO");
    if (s != "1" && s != "4" && s != "7")
        throw ENFe(QStringLiteral("Não é possivel alterar NFe Transmitida!"));
}

bool TServicoNFe::Gravada(int codigo) {
    return escalar("SELECT COUNT(*) FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigo}}).toInt() > 0;
}

// Rows read by AbreNota carry no mark and so count as stored.
bool TServicoNFe::Nova(const TLinhaNFe& nota) {
    return nota.V(kNova).toBool();
}

// Looks for the number within the note's company and series. Say a new note drew CODIGO 12 and
// another terminal then stored its own note 12 with the same number: comparing codes alone would
// take that row for this note and miss the duplicate.
bool TServicoNFe::numeroEmUso(const TLinhaNFe& nota) {
    // a new note's drawn key may be another terminal's stored note: every row counts then
    return escalar("SELECT COUNT(*) FROM NFE_MASTER WHERE NUMERO = :N AND (CODIGO <> :C OR :NOVA = 1) AND "
                   "FKEMPRESA = :E AND SERIE = :S",
                   {{"N", nota.V("NUMERO")},
                    {"C", nota.V("CODIGO")},
                    {"NOVA", Nova(nota) ? 1 : 0},
                    {"E", nota.V("FKEMPRESA")},
                    {"S", nota.S("SERIE")}})
               .toInt() > 0;
}

// Stores the header as an insert or an update, depending on the mark. A repeated number is refused
// with a message, because the number is the user's to change; a repeated code is simply drawn
// again.
void TServicoNFe::GravaCabecalho(TLinhaNFe& nota) {
    // An existing CNF is kept, so storing the note again does not change it.
    if (nota.S("CNF").isEmpty())
        nota.Set("CNF", QString::number(fiscal::GerarCodigoNumerico(nota.I("NUMERO"), 8)));
    nota.Set("FK_USUARIO", sessao_.Usuario);
    nota.Set("ID_EMITENTE", nota.V("FKEMPRESA"));
    const QString duplicado = QStringLiteral("Já existe nota com esta numeração!");
    for (int tentativa = 0;; ++tentativa) {
        // Read before the store, since the mark is cleared further down.
        const bool nova = Nova(nota);
        try {
            data::TTransactionGuard t(sessao_.Banco());
            // Checked under the same guard as the write, so a duplicate is normally reported by
            // message before the database raises a key violation.
            if (numeroEmUso(nota)) throw ENFe(duplicado);
            grava("NFE_MASTER", nota, nova);
            // Called for a first store alone, under the guard of the insert. ProximoNumero keeps
            // returning the initial number for as long as the company's flag is S.
            if (nova) core::TServicoEmpresa::NumeroInicialUsado(sessao_.Banco(), nota.V("FKEMPRESA"));
            t.Commit();
            // Cleared after the commit, so a note whose insert failed is still treated as new on
            // the next try.
            nota.Set(kNova, false);
            return;
        } catch (const data::EDatabaseError& e) {
            // Other database errors, and a violation while updating a stored note, are not cured
            // by a new code and go to the caller.
            if (!e.IsKeyViolation() || !nova) throw;
            // another terminal stored the same number, or took the drawn key
            if (numeroEmUso(nota)) throw ENFe(duplicado);
            // tentativa starts at 0, so the fifth failed try, with tentativa at 4, is the last.
            if (tentativa + 1 >= kTentativasChave) throw;
            nota.Set("CODIGO", proximoCodigo("NFE_MASTER"));
        }
    }
}

// Requires a stored note with at least one item and, for a FINALIDADE other than 0, a first
// reference that is not blank. The header goes first, so a duplicate number stops the save before
// items are rewritten; RateiaValores then recomputes items and totals from it.
void TServicoNFe::Salva(TLinhaNFe& nota) {
    // Nova is tested first because the code drawn for an unstored note may belong to another
    // terminal's note, whose items would wrongly satisfy the query.
    if (Nova(nota) ||
        escalar("SELECT FIRST 1 1 FROM NFE_DETALHE WHERE FKNFE = :N", {{"N", nota.I("CODIGO")}}).isNull())
        throw ENFe(QStringLiteral("Informe os itens da NF-e"));
    if (nota.S("FINALIDADE") != "0") {
        const auto refs = Referencias(nota.I("CODIGO"));
        if (refs.empty() || refs.front().S("REFERENCIA").trimmed().isEmpty())
            throw ENFe(QStringLiteral("Informe a chave referenciada"));
    }
    // A rollback restores the database but not the row in memory, which both steps change; the
    // copy brings the two back in line.
    TLinhaNFe antes = nota;
    try {
        data::TTransactionGuard guarda(sessao_.Banco());
        GravaCabecalho(nota);
        RateiaValores(nota);
        guarda.Commit();
    } catch (...) {
        nota = antes;
        throw;
    }
}

std::vector<TLinhaNFe> TServicoNFe::Itens(int nota) {
    return linhas("SELECT * FROM NFE_DETALHE WHERE FKNFE = :N ORDER BY ITEM", {{"N", nota}});
}

// Gathers what depends on the note alone, its issuer and its recipient, so that RateiaValores can
// read it once and reuse it for each item. A company or recipient that is not found leaves its
// fields empty or at their defaults.
TServicoNFe::TContextoNota TServicoNFe::contextoNota(const TLinhaNFe& nota) {
    TContextoNota n;
    TContextoPostagem& c = n.base;
    c.Forma = forma_;
    c.ConsumidorFinal = nota.S("CONSUMIDOR_FINAL") == "S";
    c.Finalidade = nota.S("FINALIDADE");
    c.CfopNota = nota.I("CFOP");
    c.Entrada = nota.S("MOVIMENTO") == "E";
    const auto emp = linhas("SELECT CRT, UF FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}});
    if (!emp.empty()) c.Crt = emp.front().I("CRT");
    n.ufEmpresa = emp.empty() ? QString() : emp.front().S("UF");
    const auto cli =
        linhas("SELECT UF, ISENTO, IE FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
    n.ufCliente = cli.empty() ? QString() : cli.front().S("UF").trimmed();
    c.NaoContribuinte =
        !cli.empty() && br::ContribuinteDoCadastro(cli.front().S("ISENTO"), cli.front().S("IE")).Indicador ==
                            br::TIndicadorIE::NaoContribuinte;
    // Without a recipient state the sale is not taken as interstate. Both states are trimmed
    // before the comparison, so padding does not make equal states differ.
    c.Interestadual = !n.ufCliente.isEmpty() && n.ufCliente != n.ufEmpresa.trimmed();
    return n;
}

// The form for a single item: it reads the product and the note's context itself. RateiaValores
// calls the other overload with data it already holds.
TContextoPostagem TServicoNFe::contextoPostagem(const TLinhaNFe& nota, const TLinhaNFe& item) {
    const auto prod = linhas("SELECT REDUCAO_BASE, MVA, MVA_NORMAL, FCP, NCM FROM PRODUTO WHERE CODIGO = :P",
                             {{"P", item.I("ID_PRODUTO")}});
    return contextoPostagem(contextoNota(nota), nota, item, prod.empty() ? TLinhaNFe() : prod.front());
}

// Completes the note's context with one item's product. An empty product leaves the reduction,
// margin and FCP at their defaults. The margin by agreement is the largest found for the NCM and
// pair of states, under company 0 or the note's company; with no match it becomes 0.
TContextoPostagem TServicoNFe::contextoPostagem(const TContextoNota& n, const TLinhaNFe& nota,
                                                const TLinhaNFe& item, const TLinhaNFe& produto) {
    TContextoPostagem c = n.base;
    const bool temProduto = !produto.Vazia();
    if (temProduto) {
        c.Reducao = produto.N("REDUCAO_BASE");
        // each regime's margin has its own column: "MVA Simples" and "MVA Normal"
        c.Mva = produto.N(c.Crt == 1 ? "MVA" : "MVA_NORMAL");
        c.Fcp = produto.N("FCP");
    }
    const QString& uf = n.ufCliente;
    // The state and rate lookups run just for items that compute substitution, so a recipient
    // without a state is refused here only when the tax depends on it. A final consumer who is a
    // non-contributor skips them too.
    if (CalculaSubstituicao(item, c.Crt) && !(c.ConsumidorFinal && c.NaoContribuinte)) {
        if (uf.isEmpty())
            throw ENFe(
                QStringLiteral("O destinatário não tem UF cadastrada: informe a UF no cadastro do cliente."));
        // the substitution is the tax of the destination's own sale: its internal rate
        c.AliqInternaDestino = core::TServicoConsultas(sessao_).BuscaIcms(uf, uf);
        // a taxation rule of the NCM for this pair of states holds the margin its agreement fixes
        if (c.Interestadual && temProduto && !produto.S("NCM").trimmed().isEmpty())
            c.MvaProtocolo =
                escalar(
                    "SELECT MAX(" + QString(c.Crt == 1 ? "MVA" : "MVA_NORMAL") +
                        ") FROM TB_TRIBNCM WHERE NCM = :N AND ORIGEM = :O AND DESTINO = :D AND EMPRESA IN "
                        "(0, :E)",
                    {{"N", produto.S("NCM").trimmed()},
                     {"O", n.ufEmpresa.trimmed()},
                     {"D", uf},
                     {"E", nota.V("FKEMPRESA")}})
                    .toDouble();
    }
    return c;
}

// Stock moves when four conditions meet: the older form, a database that has the GERA_FI_ES
// column, an item whose EVENDA is null or N, and the setting at S.
bool TServicoNFe::geraEstoque(const TLinhaNFe& item) {
    // The column is looked up before it is selected, because the query below would fail on a
    // database without it.
    if (forma_ != TFormaNFe::Antiga || !colunas("VENDAS_PARAMETROS").contains("GERA_FI_ES")) return false;
    if (!item.V("EVENDA").isNull() && item.S("EVENDA") != "N") return false;
    return escalar("SELECT GERA_FI_ES FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", sessao_.Empresa}})
               .toString() == "S";
}

// Takes a signed quantity: its callers pass a negative one to take goods out and a positive one to
// bring them in. The note number goes along as the text of the movement.
void TServicoNFe::moveEstoque(const TLinhaNFe& nota, int produto, double qtd) {
    registers::TServicoEstoque(sessao_).MovimentaNFe(produto, qtd,
                                                     QStringLiteral("NF-E %1").arg(nota.S("NUMERO")));
}

// The state is trimmed and uppercased first, so "ex " is refused as well. A recipient that is not
// registered passes here; verificaInsercao goes on to check that the note has a customer code.
void TServicoNFe::recusaExportacao(const TLinhaNFe& nota) {
    const auto p = linhas("SELECT RAZAO, UF FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
    if (!p.empty() && p.front().S("UF").trimmed().toUpper() == "EX")
        throw ENFe(QStringLiteral("O programa não emite nota de exportação: o destinatário %1 é do exterior "
                                  "(UF EX). Emita a nota de exportação por outro meio.")
                       .arg(p.front().S("RAZAO").trimmed()));
}

// The first failed check gives the message: recipient abroad, then CFOP, then customer. The CFOP
// has to exist in the table and be active.
void TServicoNFe::verificaInsercao(const TLinhaNFe& nota) {
    recusaExportacao(nota);
    if (escalar("SELECT COUNT(*) FROM CFOP WHERE CODIGO = :C AND ATIVO = 'S'", {{"C", nota.V("CFOP")}})
            .toInt() == 0)
        throw ENFe(
            QStringLiteral("CFOP não encontrado!\rCadastre-o (ativo) em Fiscal > Outras Funções > CFOP."));
    if (nota.V("ID_CLIENTE").isNull() || nota.I("ID_CLIENTE") == 0)
        throw ENFe(QStringLiteral("Cliente não encontrado!"));
}

// Both calls write the header, so this runs inside the caller's transaction, after the item row is
// stored; run earlier, the sums and the CFOP count would miss the change.
void TServicoNFe::aposGravarItem(TLinhaNFe& nota) {
    AtualizaTotais(nota);
    AtualizaCFOPNota(nota);
}

// Returns the code of the new item. The header is stored outside the retry loop, so when the item
// then fails a new note remains stored without it, and its mark is already cleared.
int TServicoNFe::InsereItem(TLinhaNFe& nota, TLinhaNFe item) {
    verificaInsercao(nota);
    // the header is stored first, on its own, as the first item of a new note needs it
    if (Nova(nota)) GravaCabecalho(nota);
    for (int tentativa = 1;; ++tentativa) {
        try {
            // The item is passed by value and the header is restored on failure, so each try
            // starts from the same data. Up to five tries are made.
            return insereItem(nota, item);
        } catch (const data::EDatabaseError& e) {
            // another terminal took the drawn key: drawn again
            if (!e.IsKeyViolation() || tentativa >= kTentativasChave) throw;
        }
    }
}

// One attempt at the insert: defaults, taxes, stock, key, row and totals share a guard, so a taken
// key also undoes the stock movement made before it.
int TServicoNFe::insereItem(TLinhaNFe& nota, TLinhaNFe item) {
    const TLinhaNFe antes = nota;
    try {
        data::TTransactionGuard guarda(sessao_.Banco());
        item.Set("FKNFE", nota.I("CODIGO"));
        // These defaults fill only what the caller left out; a TOTAL already given is kept and not
        // recomputed from quantity and price.
        if (!item.Tem("E_S")) item.Set("E_S", nota.S("MOVIMENTO"));
        if (!item.Tem("EVENDA")) item.Set("EVENDA", "N");
        if (!item.Tem("TOTAL")) item.Set("TOTAL", TotalItem(item.N("QTD"), item.N("PRECO")));
        // Needs TOTAL in place, and runs before the row is written so that the taxes are stored
        // with it.
        CalculaImpostosItem(item, contextoPostagem(nota, item));
        // GERA_ES records on the item whether it moved stock. AlteraItem and ExcluiItem rely on it
        // to know what there is to give back.
        if (forma_ == TFormaNFe::Antiga) item.Set("GERA_ES", "N");
        // a complementary or adjustment note, or a CFOP of no goods, carries values only
        if (geraEstoque(item) &&
            registers::TServicoEstoque::NFeMoveMercadoria(nota.S("FINALIDADE"), item.S("CFOP"), {})) {
            item.Set("GERA_ES", "S");
            // An exit of 3 units moves -3 and an entry of 3 moves +3.
            if (nota.S("MOVIMENTO") == "S") moveEstoque(nota, item.I("ID_PRODUTO"), -item.N("QTD"));
            if (nota.S("MOVIMENTO") == "E") moveEstoque(nota, item.I("ID_PRODUTO"), item.N("QTD"));
        }
        item.Set("CODIGO", proximoCodigo("NFE_DETALHE"));
        // Numbers the item after the note's last one; the first item gets 1.
        item.Set("ITEM", escalar("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM NFE_DETALHE WHERE FKNFE = :N",
                                 {{"N", nota.I("CODIGO")}}));
        grava("NFE_DETALHE", item, true);
        aposGravarItem(nota);
        guarda.Commit();
    } catch (...) {
        nota = antes;
        throw;
    }
    return item.I("CODIGO");
}

// Stores a changed item and moves stock by the difference from what was stored. That difference is
// taken from the row read here, not from the caller's, which already holds the new quantity.
void TServicoNFe::AlteraItem(TLinhaNFe& nota, TLinhaNFe item) {
    const auto guardados = linhas("SELECT * FROM NFE_DETALHE WHERE CODIGO = :C", {{"C", item.I("CODIGO")}});
    if (guardados.empty()) throw ENFe(QStringLiteral("Produto não encontrado!"));
    const TLinhaNFe anterior = guardados.front();
    const TLinhaNFe antes = nota;
    try {
        data::TTransactionGuard guarda(sessao_.Banco());
        CalculaImpostosItem(item, contextoPostagem(nota, item));
        // Carries the stored mark over, so the caller's copy of the row cannot change whether the
        // item counts as having moved stock.
        if (forma_ == TFormaNFe::Antiga) item.Set("GERA_ES", anterior.S("GERA_ES") == "S" ? "S" : "N");
        if (geraEstoque(item) &&
            (anterior.S("GERA_ES") == "S" ||
             registers::TServicoEstoque::NFeMoveMercadoria(nota.S("FINALIDADE"), item.S("CFOP"), {}))) {
            // A movement that is neither S nor E gives 0, which turns the quantities below into
            // zero.
            const double sinal = nota.S("MOVIMENTO") == "S" ? -1.0 : nota.S("MOVIMENTO") == "E" ? 1.0 : 0.0;
            // On an exit note changed from 5 of product A to 2 of product B, A gets +5 and B gets
            // -2. If the old item had not moved stock, just the -2 is made.
            if (anterior.I("ID_PRODUTO") != item.I("ID_PRODUTO")) {
                // the former product gets back what it gave; the new one moves the whole quantity
                if (anterior.S("GERA_ES") == "S")
                    moveEstoque(nota, anterior.I("ID_PRODUTO"), -sinal * anterior.N("QTD"));
                moveEstoque(nota, item.I("ID_PRODUTO"), sinal * item.N("QTD"));
            } else {
                // On an exit raised from 5 to 8 units, ja is 5 and the movement is -3. Had the
                // item not moved stock before, ja would be 0 and the movement -8.
                const double ja = anterior.S("GERA_ES") == "S" ? anterior.N("QTD") : 0.0;
                moveEstoque(nota, item.I("ID_PRODUTO"), sinal * (item.N("QTD") - ja));
            }
            // Set after the movement, so the next change or removal counts this quantity as
            // already moved.
            item.Set("GERA_ES", "S");
        }
        grava("NFE_DETALHE", item, false);
        aposGravarItem(nota);
        guarda.Commit();
    } catch (...) {
        nota = antes;
        throw;
    }
}

// Returns false and changes nothing when the note is not in state 1 or the item does not belong to
// it; database errors are raised instead.
bool TServicoNFe::ExcluiItem(TLinhaNFe& nota, int codigoItem) {
    if (nota.S("SITUACAO") != "1") return false;
    const auto guardados = linhas("SELECT * FROM NFE_DETALHE WHERE CODIGO = :C AND FKNFE = :N",
                                  {{"C", codigoItem}, {"N", nota.I("CODIGO")}});
    if (guardados.empty()) return false;
    const TLinhaNFe item = guardados.front();
    const TLinhaNFe antes = nota;
    try {
        data::TTransactionGuard t(sessao_.Banco());
        dfe::ExcluiItemNFe(sessao_.Banco(), codigoItem);
        // what the item took from stock comes back
        if (geraEstoque(item) && item.S("GERA_ES") == "S") {
            // The signs are the reverse of those in insereItem, and the quantity is the stored
            // one.
            if (nota.S("MOVIMENTO") == "S") moveEstoque(nota, item.I("ID_PRODUTO"), item.N("QTD"));
            if (nota.S("MOVIMENTO") == "E") moveEstoque(nota, item.I("ID_PRODUTO"), -item.N("QTD"));
        }
        // Closes the gap left by the removed item. The header's CFOP is not recounted after a
        // removal.
        RenumeraItens(nota.I("CODIGO"));
        AtualizaTotais(nota);
        t.Commit();
    } catch (...) {
        nota = antes;
        throw;
    }
    return true;
}

// Walks the items in their present order and writes 1, 2, 3 and so on, so 1, 2, 4 become 1, 2, 3.
// It opens no guard of its own; its callers hold one.
void TServicoNFe::RenumeraItens(int nota) {
    int n = 0;
    for (const auto& i : Itens(nota))
        dfe::GravaOrdemItemNFe(sessao_.Banco(), i.I("CODIGO"), ++n);
}

// Gives the header the CFOP found on most items: three items with 5102 and one with 5405 make it
// 5102. The query does not settle a tie.
void TServicoNFe::AtualizaCFOPNota(TLinhaNFe& nota) {
    // the header names what its items do, whatever the company's flag (the panel's items take the
    // product's CFOP with it off too); an operation typed on it is the items' own
    if (dfe::CfopOperacaoDigitada(nota.S("CFOP"))) return;
    const auto r =
        linhas("SELECT FIRST 1 CFOP, COUNT(CODIGO) AS QTD FROM NFE_DETALHE WHERE FKNFE = :N GROUP BY 1 "
               "ORDER BY 2 DESC",
               {{"N", nota.I("CODIGO")}});
    // A note without items, or whose leading CFOP is blank, keeps the CFOP it has.
    if (r.empty() || r.front().S("CFOP").isEmpty()) return;
    nota.Set("CFOP", r.front().S("CFOP").toInt());
    grava("NFE_MASTER", nota, false);
}

// Merges the items of one product into the first of them. Lines of 2 at 10.00 and 3 at 12.00 add
// up to quantity 5 and total 56.00, so the price becomes 11.20. The columns not computed here keep
// the first line's values. It runs once per service object.
void TServicoNFe::AgruparProdutos(TLinhaNFe& nota) {
    if (agrupou_) throw ENFe(QStringLiteral("A operação já foi realizada"));
    const int cod = nota.I("CODIGO");
    data::TTransactionGuard t(sessao_.Banco());
    for (const auto& i : Itens(cod)) {
        // rows merged into an earlier one are gone by the time the walk reaches them
        const auto mesmo =
            linhas("SELECT CODIGO, QTD, TOTAL FROM NFE_DETALHE WHERE ID_PRODUTO = :P AND FKNFE = :N "
                   "ORDER BY ITEM",
                   {{"P", i.I("ID_PRODUTO")}, {"N", cod}});
        // Acts just on the first line of a product that has several. For a line already merged
        // away, the query returns the surviving line alone, so the size test skips it.
        if (mesmo.size() < 2 || mesmo.front().I("CODIGO") != i.I("CODIGO")) continue;
        double qtd = 0, total = 0;
        for (const auto& m : mesmo) {
            qtd += m.N("QTD");
            total += m.N("TOTAL");
        }
        TLinhaNFe item =
            linhas("SELECT * FROM NFE_DETALHE WHERE CODIGO = :C", {{"C", i.I("CODIGO")}}).front();
        item.Set("QTD", qtd);
        // Guards the division: quantities that add up to zero give a price of 0.
        item.Set("PRECO", qtd == 0 ? 0.0 : total / qtd);
        item.Set("TOTAL", TotalItem(qtd, item.N("PRECO")));
        // Base and taxes are computed again, since the first line's old values covered its own
        // quantity alone.
        CalculaImpostosItem(item, contextoPostagem(nota, item));
        grava("NFE_DETALHE", item, false);
        // Starts at 1 to spare the first line, which now holds the sums.
        for (size_t k = 1; k < mesmo.size(); ++k)
            dfe::ExcluiItemNFe(sessao_.Banco(), mesmo[k].I("CODIGO"));
    }
    RenumeraItens(cod);
    AtualizaTotais(nota);
    t.Commit();
    // Set after the commit, so a grouping that failed can be tried again.
    agrupou_ = true;
}

// Sums the stored items in one query, copies the sums to the header, computes the note's total and
// stores the header. The items must be written before the call. manterFrete is true when
// RateiaValores calls it, which keeps the typed freight from being replaced by the sum of the
// items' shares.
void TServicoNFe::AtualizaTotais(TLinhaNFe& nota, bool manterFrete) {
    // each ICMS sum counts the items whose group carries it (the document's totals are those
    // sums): own ICMS, substitution and relief by CST under the regime normal, by CSOSN under
    // Simples Nacional, which carries no relief
    const bool simples =
        escalar("SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}}).toInt() == 1;
    // the one group table: which situations carry own ICMS, substitution and relief
    const QString situacao =
        simples ? QStringLiteral("TRIM(CSOSN)") : QStringLiteral("SUBSTRING(CST FROM 2 FOR 2)");
    // Turns one block of the group table into an SQL condition. The regime normal compares the
    // second and third characters of CST, so "060" is tested as "60". A block with no situations
    // gives "1 = 0", since an empty IN list is invalid SQL, and its sum comes out as 0.
    const auto em = [&](bool fiscal::nfe::TBlocosICMS::*bloco) {
        const QStringList s = fiscal::nfe::SituacoesICMS(simples, bloco);
        return s.isEmpty() ? QStringLiteral("1 = 0")
                           : situacao + QStringLiteral(" IN ('") + s.join(QStringLiteral("', '")) + "')";
    };
    // An item whose rate is zero or null adds nothing to the own ICMS base, whatever its
    // situation.
    const QString proprio = QStringLiteral("ALIQ_ICMS > 0 AND ") + em(&fiscal::nfe::TBlocosICMS::Proprio);
    const QString st = em(&fiscal::nfe::TBlocosICMS::St);
    const QString deson = em(&fiscal::nfe::TBlocosICMS::Deson);
    // The CASE has no ELSE, so items outside the condition give null, which SUM ignores; COALESCE
    // turns a sum with no matching item into 0.
    const auto quando = [](const QString& condicao, const char* coluna) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 END), 0)")
            .arg(condicao, QLatin1String(coluna));
    };
    // The aliases carry the header's column names, which lets the loop below copy them by name. A
    // new sum reaches the header just by its alias; one that is a mere helper must be excluded in
    // that loop.
    const auto s = linhas(
        "SELECT COALESCE(SUM(TOTAL), 0) AS SUBTOTAL, " + quando(proprio, "BASE_ICMS") + " AS BASEICMS, " +
            quando(proprio, "VALOR_ICMS") + " AS TOTALICMS, " + quando(st, "BASE_ICMS_ST") + " AS BASE_ST, " +
            quando(st, "VALOR_ICMS_ST") +
            " AS TOTAL_ST, COALESCE(SUM(BASE_IPI), 0) AS BASE_IPI, "
            "COALESCE(SUM(VALOR_IPI), 0) AS TOTAL_IPI, COALESCE(SUM(BASE_PIS_ICMS), 0) AS BASEICMSPIS, "
            "COALESCE(SUM(VALOR_PIS_ICMS), 0) AS TOTALICMSPIS, COALESCE(SUM(BASE_COFINS_ICMS), 0) AS "
            "BASEICMSCOF, "
            "COALESCE(SUM(VALOR_COFINS_ICMS), 0) AS TOTALICMSCOFINS, " +
            quando(st, "VALOR_FCP_ST") + " AS VFCP_ST, " + quando(deson, "VICMSDESON") +
            " AS TOTAL_DESONERACAO, COALESCE(SUM(VFCPUFDEST), 0) AS VFCPUFDEST, "
            "COALESCE(SUM(VICMSUFDEST), 0) AS VICMSUFDEST, COALESCE(SUM(VICMSUFREMET), 0) AS VICMSUFREMET, "
            "COALESCE(SUM(TRIB_MUN), 0) AS TRIB_MUN, COALESCE(SUM(TRIB_IMP), 0) AS TRIB_IMP, "
            "COALESCE(SUM(TRIB_EST), 0) AS TRIB_EST, COALESCE(SUM(TRIB_FED), 0) AS TRIB_FED, "
            "COALESCE(SUM(FRETE), 0) AS SOMA_FRETE, COALESCE(SUM(COALESCE(DESCONTO, 0) - "
            "COALESCE(DESCONTO_RATEIO, 0)), 0) AS DESCONTO_PROPRIO FROM NFE_DETALHE WHERE FKNFE = :N",
        {{"N", nota.I("CODIGO")}});
    // An aggregate without GROUP BY returns one row even for a note without items, so front() has
    // a row to read.
    const TLinhaNFe& soma = s.front();
    for (auto it = soma.Valores().begin(); it != soma.Valores().end(); ++it)
        if (it.key() != "SOMA_FRETE" && it.key() != "DESCONTO_PROPRIO")
            nota.Set(it.key(), br::ArredondaReais(it.value().toDouble()));
    // the main form takes the items' freight, except while the typed freight is being spread
    if (forma_ == TFormaNFe::Principal && !manterFrete && soma.N("SOMA_FRETE") > 0)
        nota.Set("FRETE", br::ArredondaReais(soma.N("SOMA_FRETE")));
    // The discount joins the header's with what items were given on their own, because an item's
    // DESCONTO also holds its share of the header's. With 10.00 on the header and an item at
    // DESCONTO 12.00 and DESCONTO_RATEIO 10.00, the own part is 2.00 and the total discount 12.00;
    // adding the item's full 12.00 would count the share twice.
    TSomasNota t;
    t.Subtotal = nota.N("SUBTOTAL");
    t.TotalIpi = nota.N("TOTAL_IPI");
    t.Frete = nota.N("FRETE");
    t.Outros = nota.N("OUTROS");
    t.Seguro = nota.N("SEGURO");
    t.ValorIcmsSt = nota.N("TOTAL_ST");
    t.VFcpSt = nota.N("VFCP_ST");
    // the header's discount and what the items were given on their own
    t.Desconto = br::ArredondaReais(nota.N("DESCONTO") + std::max(0.0, soma.N("DESCONTO_PROPRIO")));
    t.Desoneracao = nota.N("TOTAL_DESONERACAO");
    // Computed after the sums are on the header, as its inputs are read from there; the form is
    // passed because it takes part in the result.
    nota.Set("TOTAL", TotalNota(t, forma_));
    // This is an update by CODIGO, so the note must already be stored.
    grava("NFE_MASTER", nota, false);
}

// Spreads the header's discount, insurance, other costs and freight over the items, then
// recomputes each item's taxes, approximate taxes and interstate share, and stores it. The totals
// come last, from the rows just written. The guard makes it one change: a failure on a later item
// does not leave the earlier ones stored alone.
void TServicoNFe::RateiaValores(TLinhaNFe& nota) {
    const int cod = nota.I("CODIGO");
    data::TTransactionGuard guarda(sessao_.Banco());
    // The product and its IBPT rates come with the items in one read, which avoids a query per
    // item. Left joins keep items whose product or NCM is not found.
    const auto itens = linhas(
        "SELECT D.*, P.FCP AS P_FCP, P.NCM AS P_NCM, I.NACIONALFEDERAL, I.IMPORTADOSFEDERAL, I.ESTADUAL, "
        "I.MUNICIPAL, P.ORIGEM AS P_ORIGEM, P.CODIGO AS P_CODIGO, P.REDUCAO_BASE AS P_REDUCAO_BASE, P.MVA AS "
        "P_MVA, P.MVA_NORMAL AS P_MVA_NORMAL FROM NFE_DETALHE D LEFT JOIN PRODUTO P ON P.CODIGO = "
        "D.ID_PRODUTO LEFT JOIN IBPT I ON I.CODIGO = P.NCM WHERE D.FKNFE = :N ORDER BY D.ITEM",
        {{"N", cod}});
    // Filled in the order of itens, because the shares come back by position: partes[n] belongs to
    // itens[n].
    std::vector<double> totais;
    for (const auto& i : itens)
        totais.push_back(i.N("TOTAL"));
    TValoresRateio valores;
    valores.Desconto = nota.N("DESCONTO");
    valores.Seguro = nota.N("SEGURO");
    valores.Outros = nota.N("OUTROS");
    valores.Frete = nota.N("FRETE");
    const auto partes = Rateia(valores, totais);

    const auto emp =
        linhas("SELECT UF, RECOLHE_FCP, DIFAL_ORIGEM, DIFAL_DESTINO FROM EMPRESA WHERE CODIGO = :E",
               {{"E", nota.V("FKEMPRESA")}});
    const auto cli =
        linhas("SELECT RAZAO, UF, ISENTO, IE FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
    core::TServicoConsultas consultas(sessao_);
    TEntradaDifal difal;
    // Fields of a company or recipient that is not found stay at the defaults of TEntradaDifal.
    if (!emp.empty()) {
        difal.RecolheFcp = emp.front().S("RECOLHE_FCP") == "S";
        difal.UFEmpresa = emp.front().S("UF");
        difal.DifalOrigem = emp.front().N("DIFAL_ORIGEM");
        difal.DifalDestino = emp.front().N("DIFAL_DESTINO");
    }
    if (!cli.empty()) {
        difal.UFCliente = cli.front().S("UF");
        // a non-contributor by the register's one rule, as the document will say
        difal.Isento = br::ContribuinteDoCadastro(cli.front().S("ISENTO"), cli.front().S("IE")).Indicador ==
                               br::TIndicadorIE::NaoContribuinte
                           ? QStringLiteral("2")
                           : QStringLiteral("0");
    }
    difal.ConsumidorFinal = nota.S("CONSUMIDOR_FINAL") == "S";
    // the rate of a pair of states, read once for all the items of the note
    QHash<QString, double> aliquotas;
    // Caches by origin and destination in that order, so "SP|RJ" and "RJ|SP" are separate entries.
    // The cache lasts for this call alone.
    const auto buscaIcms = [&](const QString& o, const QString& d) {
        const QString par = o + u'|' + d;
        if (auto it = aliquotas.constFind(par); it != aliquotas.cend()) return *it;
        const double a = consultas.BuscaIcms(o, d);
        aliquotas.insert(par, a);
        return a;
    };
    // Columns brought by the joins, kept out of the item row that the tax rules receive and grava
    // stores.
    const QStringList derivadas{
        "P_FCP",     "P_NCM",    "P_ORIGEM",       "NACIONALFEDERAL", "IMPORTADOSFEDERAL", "ESTADUAL",
        "MUNICIPAL", "P_CODIGO", "P_REDUCAO_BASE", "P_MVA",           "P_MVA_NORMAL"};
    // the note's issuer and recipient once, each item's product from the items' own read
    const TContextoNota contexto = contextoNota(nota);
    for (size_t n = 0; n < itens.size(); ++n) {
        const TLinhaNFe& i = itens[n];
        TLinhaNFe item, produto;
        for (auto it = i.Valores().begin(); it != i.Valores().end(); ++it)
            if (!derivadas.contains(it.key())) item.Set(it.key(), it.value());
        // A null P_CODIGO means that the join found no product; produto then stays empty and
        // contextoPostagem applies none of its rates.
        if (!i.V("P_CODIGO").isNull()) {
            produto.Set("REDUCAO_BASE", i.V("P_REDUCAO_BASE"));
            produto.Set("MVA", i.V("P_MVA"));
            produto.Set("MVA_NORMAL", i.V("P_MVA_NORMAL"));
            produto.Set("FCP", i.V("P_FCP"));
            produto.Set("NCM", i.V("P_NCM"));
        }
        // the item's own discount stays beside its share of the header's
        const double proprio = std::max(0.0, br::ArredondaReais(i.N("DESCONTO") - i.N("DESCONTO_RATEIO")));
        // With DESCONTO 12.00 and an old share of 10.00, the own discount is 2.00; a new share of
        // 8.00 makes DESCONTO 10.00. Storing the share apart in DESCONTO_RATEIO is what lets the
        // note be saved again without piling one share on another.
        item.Set("DESCONTO", br::ArredondaReais(proprio + partes[n].Desconto));
        item.Set("DESCONTO_RATEIO", partes[n].Desconto);
        item.Set("SEGURO", partes[n].Seguro);
        item.Set("OUTROS", partes[n].Outros);
        // The four shares have to be on the item before its taxes are computed, since the bases
        // depend on them.
        item.Set("FRETE", partes[n].Frete);
        // every base and value again from the item's shares: ICMS, ST, IPI
        CalculaImpostosItem(item, contextoPostagem(contexto, nota, item, produto));
        // approximate taxes by the IBPT table, none on a return
        double trib[4] = {0, 0, 0, 0};
        if (nota.S("FINALIDADE") != "3" && !i.S("P_NCM").trimmed().isEmpty()) {
            // The order fixes the meaning of trib: imported, national, state, municipal, as
            // written to the four TRIB columns below.
            const char* col[4] = {"IMPORTADOSFEDERAL", "NACIONALFEDERAL", "ESTADUAL", "MUNICIPAL"};
            for (int k = 0; k < 4; ++k) {
                // The rates are read as text and may use a decimal comma: "13,45" becomes 13.45,
                // which on a total of 200.00 gives 26.90. Text that is not a number converts to 0
                // and adds no tax.
                const double perc = i.S(QLatin1String(col[k])).trimmed().replace(u',', u'.').toDouble();
                if (perc > 0) trib[k] = br::ArredondaReais(perc * i.N("TOTAL") / 100.0);
            }
        }
        item.Set("TRIB_IMP", trib[0]);
        item.Set("TRIB_FED", trib[1]);
        item.Set("TRIB_EST", trib[2]);
        item.Set("TRIB_MUN", trib[3]);
        // difal is shared by the loop, so each field that varies by item is written again on each
        // pass; otherwise the previous item's value would remain.
        difal.FcpProduto = i.N("P_FCP");
        difal.Cst = item.S("CST");
        difal.Csosn = item.S("CSOSN");
        // Read from item and not from i, because the base was just recomputed with the new shares.
        difal.BaseIcms = item.N("BASE_ICMS");
        difal.Total = item.N("TOTAL");
        difal.Origem = i.S("P_ORIGEM");
        TParticao p;
        // The rule does not know the recipient's name, so its refusal is replaced by a message
        // that carries it.
        try {
            p = CalculaDifal(difal, buscaIcms);
        } catch (const ENFe&) {
            throw ENFe("O destinatário " + (cli.empty() ? QString() : cli.front().S("RAZAO")) +
                       " não tem UF cadastrada: informe a UF no cadastro do cliente.");
        }
        item.Set("VBCUFDEST", p.VBCUFDest);
        item.Set("PFCPUFDEST", p.PFCPUFDest);
        item.Set("PICMSUFDEST", p.PICMSUFDest);
        item.Set("PICMSINTER", p.PICMSInter);
        item.Set("PICMSINTERPART", p.PICMSInterPart);
        item.Set("VFCPUFDEST", p.VFCPUFDest);
        item.Set("VICMSUFDEST", p.VICMSUFDest);
        item.Set("VICMSUFREMET", p.VICMSUFRemet);
        grava("NFE_DETALHE", item, false);
    }
    AtualizaTotais(nota, true);
    guarda.Commit();
}

// Fills an item from its product, by BuscaProduto or AplicaProduto as busca says. A product that
// is missing or inactive reaches those rules as an empty row.
void TServicoNFe::ProdutoDoItem(const TLinhaNFe& nota, TLinhaNFe& item, bool busca) {
    recusaExportacao(nota);
    const auto prod = linhas("SELECT PRO.* FROM PRODUTO PRO WHERE PRO.CODIGO = :ID AND PRO.ATIVO = 'S'",
                             {{"ID", item.I("ID_PRODUTO")}});
    const TContextoItem c = contextoItem(nota);
    const TLinhaNFe produto = prod.empty() ? TLinhaNFe() : prod.front();
    if (busca)
        BuscaProduto(item, produto, c);
    else
        AplicaProduto(item, produto, c);
}

TContextoItem TServicoNFe::contextoItem(const TLinhaNFe& nota) {
    TContextoItem c;
    c.CfopNota = nota.V("CFOP").isNull() ? QString() : nota.S("CFOP");
    c.UFCliente =
        escalar("SELECT UF FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}}).toString();
    c.UFEmpresa =
        escalar("SELECT UF FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}}).toString();
    // The product's CFOP is taken when the session company's flag allows it and the header holds
    // no operation that was typed on it.
    c.PuxaCfopProduto = PuxaCfopProduto() && !dfe::CfopOperacaoDigitada(c.CfopNota);
    c.Crt = escalar("SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}}).toInt();
    const auto cli = linhas("SELECT ISENTO, IE FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
    c.NaoContribuinte =
        !cli.empty() && br::ContribuinteDoCadastro(cli.front().S("ISENTO"), cli.front().S("IE")).Indicador ==
                            br::TIndicadorIE::NaoContribuinte;
    // Shared ownership keeps the lookup valid after this method returns, because the context
    // carries it away.
    auto consultas = std::make_shared<core::TServicoConsultas>(sessao_);
    c.BuscaIcms = [consultas](const QString& o, const QString& d) { return consultas->BuscaIcms(o, d); };
    return c;
}

// Gives an empty row both for an unknown product and for an inactive one; callers tell by testing
// a column with Tem.
TLinhaNFe TServicoNFe::ProdutoAtivo(int codigo) {
    const auto p = linhas("SELECT * FROM PRODUTO WHERE CODIGO = :C AND ATIVO = 'S'", {{"C", codigo}});
    return p.empty() ? TLinhaNFe() : p.front();
}

// Adds an item from a product code, a quantity and a price. The product's rules are applied first
// and the typed values written over them, then InsereItem computes the taxes and stores it.
int TServicoNFe::InsereItemDoPainel(TLinhaNFe& nota, int produto, double qtd, double preco) {
    const TLinhaNFe p = ProdutoAtivo(produto);
    if (!p.Tem("CODIGO")) throw ENFe(QStringLiteral("Produto não encontrado!"));
    // InsereItem repeats this check, but the product rules below already work from the note's CFOP
    // and recipient, so bad ones are refused before that.
    verificaInsercao(nota);
    TLinhaNFe item = NovoItem(nota);
    item.Set("ID_PRODUTO", produto);
    // the panel takes the product's own CFOP and codes for the state, whatever the company's flag,
    // through the note's operation; a product without a CFOP takes the operation's. An operation
    // typed on the header (a return, another exit) is every item's.
    TContextoItem c = contextoItem(nota);
    // Replaces the value contextoItem set, which also depends on the company's flag.
    c.PuxaCfopProduto = !dfe::CfopOperacaoDigitada(c.CfopNota);
    AplicaProduto(item, p, c);
    // Text from the product register is cut to a fixed length here, as are NCM and UNIDADE below.
    item.Set("DESCRICAO", p.S("DESCRICAO").left(100));
    item.Set("QTD", qtd);
    item.Set("NCM", p.S("NCM").left(10));
    item.Set("PRECO", preco);
    // As TOTAL is present, insereItem keeps this value and does not work out its own.
    item.Set("TOTAL", preco * qtd);
    item.Set("UNIDADE", p.S("UNIDADE").left(3));
    return InsereItem(nota, item);
}

// Starts from the stored row, so the columns the panel does not show keep their values; AlteraItem
// then recomputes the taxes.
void TServicoNFe::AlteraItemDoPainel(TLinhaNFe& nota, int codigoItem, double qtd, double preco) {
    const auto r = linhas("SELECT * FROM NFE_DETALHE WHERE CODIGO = :C", {{"C", codigoItem}});
    if (r.empty()) throw ENFe(QStringLiteral("Produto não encontrado!"));
    TLinhaNFe item = r.front();
    item.Set("QTD", qtd);
    item.Set("PRECO", preco);
    item.Set("TOTAL", preco * qtd);
    AlteraItem(nota, item);
}

std::vector<TLinhaNFe> TServicoNFe::Referencias(int nota) {
    return linhas("SELECT * FROM NFE_REFERENCIA WHERE FK_NFE = :N ORDER BY CODIGO", {{"N", nota}});
}

// The key is drawn again on each try, up to five, when another terminal takes it first. Errors
// other than a key violation are raised at once.
int TServicoNFe::InsereReferencia(int nota, const QString& chave) {
    for (int tentativa = 0;; ++tentativa) {
        try {
            data::TTransactionGuard t(sessao_.Banco());
            const int codigo = proximoCodigo("NFE_REFERENCIA");
            dfe::InsereReferenciaNFe(sessao_.Banco(), codigo, nota, chave.left(50));
            t.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa + 1 >= kTentativasChave) throw;
        }
    }
}

void TServicoNFe::AlteraReferencia(int codigo, const QString& chave) {
    dfe::AlteraReferenciaNFe(sessao_.Banco(), codigo, chave.left(50));
}

int TServicoNFe::AdicionaChaveReferenciada(int nota, const QString& texto) {
    // Counts the characters as typed, spaces included: 44 digits and a trailing space make 45 and
    // are refused, with the count in the message.
    if (texto.length() != 44)
        throw ENFe("A chave referenciada precisa ter 44 digitos. Você digitou: " +
                   QString::number(texto.length()) + " caracteres.");
    return InsereReferencia(nota, texto);
}

// Returns false when there was nothing to remove, so the caller can tell that from a removal.
bool TServicoNFe::LimpaReferencias(int nota) {
    if (Referencias(nota).empty()) return false;
    dfe::ExcluiReferenciasNFe(sessao_.Banco(), nota);
    return true;
}

std::vector<TLinhaNFe> TServicoNFe::AutorizadosXml(int nota) {
    return linhas("SELECT * FROM NFE_AUTXML WHERE FKNFE = :N ORDER BY CODIGO", {{"N", nota}});
}

// Draws and retries keys in the same way as InsereReferencia.
int TServicoNFe::InsereAutorizado(int nota, const QString& cnpj) {
    for (int tentativa = 0;; ++tentativa) {
        try {
            data::TTransactionGuard t(sessao_.Banco());
            const int codigo = proximoCodigo("NFE_AUTXML");
            // Trimmed before the cut, so leading spaces do not use up the 30 characters.
            dfe::InsereAutorizadoXmlNFe(sessao_.Banco(), codigo, nota, cnpj.trimmed().left(30));
            t.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa + 1 >= kTentativasChave) throw;
        }
    }
}

void TServicoNFe::AlteraAutorizado(int codigo, const QString& cnpj) {
    dfe::AlteraAutorizadoXmlNFe(sessao_.Banco(), codigo, cnpj.trimmed().left(30));
}

void TServicoNFe::ExcluiAutorizado(int codigo) {
    dfe::ExcluiAutorizadoXmlNFe(sessao_.Banco(), codigo);
}

// Reads the flag of the session's company, which contextoItem combines with the note's own data.
// No row, or a null flag, counts as off.
bool TServicoNFe::PuxaCfopProduto() {
    return escalar("SELECT PUXA_CFOP_PRODUTO FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
               .toString()
               .trimmed() == "S";
}

void TServicoNFe::VerificaImportarMovimento(const TLinhaNFe& nota) {
    // With the company's flag on, items can bring the product's CFOP, so the header may be blank;
    // with it off the header has to name one.
    if (!PuxaCfopProduto() && nota.S("CFOP").trimmed().isEmpty())
        throw ENFe(QStringLiteral("Informe Natureza de Operação"));
}

void TServicoNFe::VerificaImportarXml(const TLinhaNFe& nota) {
    // Null and 0 both mean that no customer was chosen.
    if (nota.V("ID_CLIENTE").isNull() || nota.I("ID_CLIENTE") == 0)
        throw ENFe(QStringLiteral("Cliente não encontrado!"));
}

void TServicoNFe::AposImportarXml(TLinhaNFe& nota) {
    // every item is stored again, with its product's description, so all posting rules run
    for (TLinhaNFe item : Itens(nota.I("CODIGO"))) {
        // An item whose product is unknown or inactive keeps the description it was imported with,
        // yet is still stored again.
        const TLinhaNFe p = ProdutoAtivo(item.I("ID_PRODUTO"));
        if (p.Tem("DESCRICAO")) item.Set("DESCRICAO", p.S("DESCRICAO").left(100));
        // Each item is stored under its own guard, so a failure midway leaves the earlier items
        // updated and stops the rest.
        AlteraItem(nota, item);
    }
}

// Refuses a recipient abroad before touching the note, then passes both states and the tax number
// to RegraDestinatario. An unregistered recipient goes in with empty values. The result stays in
// memory until the header is stored.
void TServicoNFe::AplicaDestinatario(TLinhaNFe& nota) {
    recusaExportacao(nota);
    const auto p = linhas("SELECT UF, CNPJ FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
    const QString ufEmpresa =
        escalar("SELECT UF FROM EMPRESA WHERE CODIGO = :E", {{"E", nota.V("FKEMPRESA")}}).toString();
    RegraDestinatario(nota, p.empty() ? QString() : p.front().S("UF"), ufEmpresa,
                      p.empty() ? QString() : p.front().S("CNPJ"));
}

// Whether the recipient exists is passed apart from the number, because an empty number alone
// would also count as shorter than 12 characters.
bool TServicoNFe::DestinatarioPessoaFisica(const TLinhaNFe& nota) {
    const auto p = linhas("SELECT CNPJ FROM PESSOA WHERE CODIGO = :C", {{"C", nota.I("ID_CLIENTE")}});
    return EhPessoaFisica(!p.empty(), p.empty() ? QString() : p.front().S("CNPJ"));
}

void TServicoNFe::CopiaTransportadora(TLinhaNFe& nota) {
    const auto t = linhas("SELECT PLACA, UFPLACA, RNTC FROM TRANSPORTADORA WHERE CODIGO = :C",
                          {{"C", nota.I("ID_TRANSPORTADOR")}});
    // When the carrier is not found, the plate data already on the note stays.
    if (t.empty()) return;
    // The three values are cut to 7, 2 and 8 characters and replace what the note had, even when
    // the carrier's own field is empty.
    nota.Set("PLACA", t.front().S("PLACA").left(7));
    nota.Set("UFPLACA", t.front().S("UFPLACA").left(2));
    nota.Set("RNTC", t.front().S("RNTC").left(8));
}

} // namespace qelt::nfe
