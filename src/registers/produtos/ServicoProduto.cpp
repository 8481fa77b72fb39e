/*
 * Keeps the product register: fills a new product, checks it, saves it and ties its variants,
 * components and serial numbers to it. LeConfiguracao comes first, because NovoProduto and several
 * checks read config_. Prepara hooks the service onto the product query's events and remembers
 * that query, which the handlers of the child queries consult. Gravar posts inside a transaction:
 * AntesDeGravar completes the row and writes what goes with it, and DepoisDeGravar corrects the
 * links if the code changed. Until then, gradesNovas_ and composicoesNovas_ hold the child rows
 * stored ahead of their product.
 */
#include "registers/produtos/ServicoProduto.h"
#include "registers/produtos/RegrasProduto.h"

#include "core/DireitosServicos.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/DescricaoColunas.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace qelt::registers {

namespace {

bool ProdutoEditando(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

// A column the table does not have reads as null instead of raising, which lets the settings load
// from a schema without it.
QVariant ValorOuNulo(const data::TDataSet& ds, const char* campo) {
    const data::TField* f = ds.FindField(QLatin1String(campo));
    return f ? f->Value() : QVariant();
}

QString TextoDe(const data::TDataSet& ds, const char* campo) {
    const data::TField* f = ds.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}

// The company's defaults a new product takes: product column <- company column.
const std::pair<const char*, const char*> kImpostosEmpresa[] = {
    {"CFOP", "CFOP"},
    {"CSOSN", "CSOSN"},
    {"CSTICMS", "CST_ICMS"},
    {"ALIQ_ICM", "ALIQ_ICMS"},
    {"CSTE", "CST_ENTRADA"},
    {"CSTS", "CST_SAIDA"},
    {"ALIQ_PIS", "ALIQ_PIS"},
    {"ALIQ_COF", "ALIQ_COF"},
    {"CSTIPI", "CST_IPI"},
    {"ALIQ_IPI", "ALIQ_IPI"},
    {"CST_EXTERNO", "CST_EXTERNO"},
    {"CSOSN_EXTERNO", "CSOSN_EXTERNO"},
    {"ALIQ_ICMS_EXTERNO", "ALIQ_ICMS_EXTERNO"},
};

const char* const kColunasFila[] = {"CODIGO",        "CODBARRA",   "DESCRICAO", "PR_VENDA",
                                    "PRECO_ATACADO", "REFERENCIA", "APLICACAO", "UNIDADE"};

} // namespace

TServicoProduto::TServicoProduto(core::TSessao sessao) : sessao_(std::move(sessao)) {}

// The generator's name follows from the table: PRODUTO draws from GEN_PRODUTO_ID. Both arguments
// end up in SQL names, so they must never come from typed text.
int TServicoProduto::proximo(const QString& tabela, const QString& campo) {
    // identifiers chosen by this file only
    return data::ProximaChave(sessao_.Banco(), "GEN_" + tabela + "_ID", tabela, campo);
}

void TServicoProduto::LeConfiguracao() {
    // Starting from an empty configuration keeps values of an earlier read from surviving when the
    // company's row or a setting is missing.
    config_ = TConfigProduto{};
    config_.Empresa = sessao_.Empresa;
    data::TQuery e(&sessao_.Banco());
    e.SetSQL("SELECT * FROM EMPRESA WHERE CODIGO = :CODIGO");
    e.ParamByName("CODIGO").SetAsInteger(sessao_.Empresa);
    e.Open();
    if (!e.IsEmpty()) {
        config_.LucroPadrao = ValorOuNulo(e, "LUCRO_PADRAO");
        config_.CustoPadrao = ValorOuNulo(e, "CUSTO_PADRAO");
        config_.TabelaPreco = TextoDe(e, "TABELA_PRECO") == "S";
        config_.AcrescPrazo = ValorOuNulo(e, "ACRESC_PRAZO").toDouble();
        config_.Encarte = TextoDe(e, "ENCARTE") == "S";
        config_.BloquearEstoqueNegativo = TextoDe(e, "BLOQUEAR_ESTOQUE_NEGATIVO") == "S";
        for (const auto& [produto, empresa] : kImpostosEmpresa)
            config_.ImpostosPadrao.insert(QLatin1String(produto), ValorOuNulo(e, empresa));
        // Stored as text in the company but handed on as an integer: " 6102 " becomes 6102, while
        // empty or non-numeric text becomes null rather than 0.
        const QString cfopFora = TextoDe(e, "CFOP_EXTERNO").trimmed();
        bool numero = false;
        const int cfop = cfopFora.toInt(&numero);
        config_.ImpostosPadrao.insert("CFOP_EXTERNO", numero ? QVariant(cfop) : QVariant());
    }
    // the scale settings belong to the fiscal settings row; an older schema may lack them
    data::TQuery v(&sessao_.Banco());
    v.SetSQL("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA");
    v.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    v.Open();
    if (!v.IsEmpty()) {
        config_.ModeloBalanca = TextoDe(v, "MODELO_BALANCA").trimmed();
        config_.PrefixoBalanca = TextoDe(v, "PREFIXO_BALANCA");
    }
}

// The handlers capture `this` and the service keeps the query's address, so each must stay alive
// while the other is in use.
void TServicoProduto::Prepara(data::TQuery& produto) {
    produto_ = &produto;
    produto.KeyGenerator = [this](data::TQuery&) { return QVariant(proximo("PRODUTO", "CODIGO")); };
    produto.OnNewRecord = [this](data::TDataSet& p) { NovoProduto(p); };
    produto.AfterInsert = [this](data::TDataSet&) {
        vQtdAnterior = 0;
        esqueceProvisorios();
    };
    // Takes the stored quantity and price before anything is typed. At the post, the quantity's
    // difference becomes the stock movement and a changed price renews DATA_PRECO.
    produto.AfterEdit = [this](data::TDataSet& p) {
        vQtdAnterior = p.FieldByName("QTD_ATUAL").AsFloat();
        vPrecoAnterior = p.FieldByName("PR_VENDA").AsFloat();
    };
    produto.BeforePost = [this](data::TDataSet& p) { AntesDeGravar(p); };
    produto.AfterPost = [this](data::TDataSet& p) { DepoisDeGravar(p); };
    // Runs before the cancel because the state still tells an insert from an edit. Cancelling an
    // edit must not touch the variants, which belong to a stored product.
    produto.BeforeCancel = [this](data::TDataSet& p) {
        if (p.State() != data::TDataSetState::dsInsert) return;
        // the variants typed for a product never stored go with it
        for (int g : gradesNovas_)
            data::ExecStatement(sessao_.Banco(), "DELETE FROM PRODUTO_GRADE WHERE CODIGO = :C", {{"C", g}});
        esqueceProvisorios();
    };
}

void TServicoProduto::esqueceProvisorios() {
    gradesNovas_.clear();
    composicoesNovas_.clear();
}

// The code is drawn here, not at the post, so that variants and components typed meanwhile have a
// product code to refer to.
void TServicoProduto::NovoProduto(data::TDataSet& p) {
    const QDate hoje = sessao_.Hoje();
    p.FieldByName("CODIGO").SetAsInteger(proximo("PRODUTO", "CODIGO"));
    for (const char* c : {"ATIVO", "EFISCAL"})
        p.FieldByName(QLatin1String(c)).SetAsString("S");
    for (const char* c : {"COMBUSTIVEL", "PRODUTO_PESADO", "FABRICADO", "CHATBOOT", "PAGA_COMISSAO",
                          "SERVICO", "PRECO_VARIAVEL", "COMPOSICAO", "RESTAUTANTE", "SERIAL", "GRADE"})
        p.FieldByName(QLatin1String(c)).SetAsString("N");
    p.FieldByName("QTD_MIN").SetAsFloat(1);
    for (const char* c :
         {"PR_VENDA", "PR_CUSTO", "E_MEDIO", "QTD_ATUAL", "QTD_ATACADO", "PESO_L", "PESO_B", "ICMS_DIFERIDO",
          "PR_CUSTO_ANTERIOR", "PR_VENDA_ANTERIOR", "QTD_FISCAL", "ULT_COMPRA", "ULT_COMPRA_ANTERIOR",
          "MVA_NORMAL", "PRECO_ATACADO", "COMISSAO", "DESCONTO"})
        p.FieldByName(QLatin1String(c)).SetAsFloat(0);
    p.FieldByName("NCM").SetAsString("00000000");
    p.FieldByName("MARGEM").SetValue(config_.LucroPadrao);
    p.FieldByName("EMPRESA").SetAsInteger(config_.Empresa);
    p.FieldByName("DATA_PRECO").SetValue(hoje);
    p.FieldByName("DT_CADASTRO").SetValue(hoje);
    p.FieldByName("ORIGEM").SetAsInteger(0);
    p.FieldByName("TIPO").SetAsString(TiposItem().first());
    // The company's taxes overwrite whatever the row held in those columns; a default the company
    // leaves null is written as null.
    for (auto it = config_.ImpostosPadrao.cbegin(); it != config_.ImpostosPadrao.cend(); ++it)
        p.FieldByName(it.key()).SetValue(it.value());
}

// Runs as the query's BeforePost, so an exception here stops the post and leaves the row open for
// correction. The order matters: checks, then the code, then values that depend on it, and the
// related rows last.
void TServicoProduto::AntesDeGravar(data::TDataSet& p) {
    vOperacao = "ALTERAR";
    if (p.FieldByName("PR_VENDA").AsFloat() != vPrecoAnterior)
        p.FieldByName("DATA_PRECO").SetValue(sessao_.Hoje());
    const bool novo = p.State() == data::TDataSetState::dsInsert;
    // the length checks before the code is drawn, so a refused post keeps the code shown
    if (p.FieldByName("CFOP").AsString().size() != 4) throw Exception(QStringLiteral("CFOP Inválida!"));
    if (p.FieldByName("NCM").AsString().size() != 8) throw Exception(QStringLiteral("NCM Inválido!"));
    if (novo) {
        vOperacao = "NOVO";
        // the code shown since New came from the generator: no other terminal holds it
        if (p.FieldByName("CODIGO").AsInteger() <= 0)
            p.FieldByName("CODIGO").SetAsInteger(proximo("PRODUTO", "CODIGO"));
        // Keeps the opening quantity, which later edits of QTD_ATUAL leave alone;
        // registraMovimento reads it to decide whether a new product gets a journal row.
        p.FieldByName("ESTOQUE_INICIAL").SetValue(p.FieldByName("QTD_ATUAL").Value());
    }
    // the derived cost every price reader uses is never left out of the row
    if (p.FieldByName("PR_CUSTO2").AsFloat() <= 0 && p.FieldByName("PR_CUSTO").AsFloat() > 0)
        p.FieldByName("PR_CUSTO2")
            .SetAsFloat(
                CustoFinal(p.FieldByName("PR_CUSTO").AsFloat(), p.FieldByName("PERC_CUSTO").AsFloat()));
    // BarraDuplicada ignores this marker, so any number of products can share it.
    if (p.FieldByName("CODBARRA").AsString().trimmed().isEmpty())
        p.FieldByName("CODBARRA").SetAsString("SEM GTIN");
    // Needs the code settled above: product 57 without a reference gets "57".
    if (p.FieldByName("REFERENCIA").AsString().trimmed().isEmpty())
        p.FieldByName("REFERENCIA").SetAsString(p.FieldByName("CODIGO").AsString());
    // Comes last because it reads the final code, quantity and ESTOQUE_INICIAL.
    registraMovimento(p);
}

// The rows that go with the product's own: written before it, in the post's transaction,
// so a refusal of any of them leaves the product row open and nothing stored.
void TServicoProduto::registraMovimento(data::TDataSet& p) {
    data::TConnection& banco = sessao_.Banco();
    const int codigo = p.FieldByName("CODIGO").AsInteger();
    // Remembered so that DepoisDeGravar can tell whether the insert ended up under another code.
    codigoGravado_ = codigo;
    // An edit from 10 to 7 gives -3, journalled as "S" with 3. A new product opened with 5 gives
    // "E" with 5, and one opened with 0 gets no row.
    double movimento = 0;
    if (vOperacao == "ALTERAR") movimento = p.FieldByName("QTD_ATUAL").AsFloat() - vQtdAnterior;
    if (vOperacao == "NOVO" && p.FieldByName("ESTOQUE_INICIAL").AsFloat() > 0)
        movimento = p.FieldByName("QTD_ATUAL").AsFloat();
    // The tolerance keeps the tiny remainders of floating-point subtraction from being journalled
    // as movements.
    if (std::abs(movimento) > 1e-9) {
        data::ExecStatement(banco,
                            "INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F, QTD_A) "
                            "VALUES (:CODIGO, :PRODUTO, :DATA, :ES, 0, :QTD)",
                            {{"CODIGO", proximo("ACERTA_ESTOQUE", "CODIGO")},
                             {"PRODUTO", codigo},
                             {"DATA", sessao_.Hoje()},
                             {"ES", movimento > 0 ? "E" : "S"},
                             {"QTD", std::abs(movimento)}});
    }
    if (vOperacao == "NOVO") {
        // variant and component rows typed under the provisional code follow the stored one
        for (int g : gradesNovas_)
            data::ExecStatement(banco, "UPDATE PRODUTO_GRADE SET FK_PRODUTO = :P WHERE CODIGO = :C",
                                {{"P", codigo}, {"C", g}});
        for (const auto& [fk, id] : composicoesNovas_)
            if (fk != codigo)
                data::ExecStatement(banco,
                                    "UPDATE PRODUTO_COMPOSICAO SET FK_PRODUTO = :P WHERE FK_PRODUTO = :F AND "
                                    "ID_PRODUTO = :I",
                                    {{"P", codigo}, {"F", fk}, {"I", id}});
    }
    // Runs after the variants were linked to the final code, so those typed before the product was
    // switched to "N" go too.
    if (p.FieldByName("GRADE").AsString() == "N")
        data::ExecStatement(banco, "DELETE FROM PRODUTO_GRADE WHERE FK_PRODUTO = :P", {{"P", codigo}});
}

// Normally the code is the one registraMovimento used and only the state is cleared. If the insert
// took another, the journal, variant and component rows written under codigoGravado_ are moved to
// the code the product really has.
void TServicoProduto::DepoisDeGravar(data::TDataSet& p) {
    const int codigo = p.FieldByName("CODIGO").AsInteger();
    if (codigo != codigoGravado_) {
        // the insert drew yet another key when another terminal took this one
        data::TConnection& banco = sessao_.Banco();
        const QVariantMap chaves{{"N", codigo}, {"V", codigoGravado_}, {"D", sessao_.Hoje()}};
        data::ExecStatement(
            banco, "UPDATE ACERTA_ESTOQUE SET FKPRODUTO = :N WHERE FKPRODUTO = :V AND DATA = :D", chaves);
        for (int g : gradesNovas_)
            data::ExecStatement(banco, "UPDATE PRODUTO_GRADE SET FK_PRODUTO = :N WHERE CODIGO = :C",
                                {{"N", codigo}, {"C", g}});
        for (const auto& [fk, id] : composicoesNovas_)
            data::ExecStatement(
                banco,
                "UPDATE PRODUTO_COMPOSICAO SET FK_PRODUTO = :N WHERE FK_PRODUTO = :V AND ID_PRODUTO = :I",
                {{"N", codigo}, {"V", codigoGravado_}, {"I", id}});
    }
    // The sets are emptied only once the product is stored; a refused post keeps them, so that the
    // next attempt can still link the rows or a cancel remove the variants.
    if (vOperacao == "NOVO") esqueceProvisorios();
    vQtdAnterior = 0;
    vOperacao.clear();
}

void TServicoProduto::Gravar(data::TDataSet& p) {
    // The right asked depends on the state, which the post changes, so this must come before it. A
    // row not in insert counts as an edit.
    core::ExigeDireito(sessao_,
                       p.State() == data::TDataSetState::dsInsert ? QStringLiteral("Cadastro.Inclui")
                                                                  : QStringLiteral("Cadastro.Edita"),
                       QStringLiteral("MnProdutos"));
    // The rows written by the post's events share this transaction with the product. When Post
    // raises, Commit is not reached, and the exception goes on to the caller after the pending
    // operation is forgotten.
    data::TTransactionGuard guarda(sessao_.Banco());
    try {
        p.Post();
    } catch (...) {
        vOperacao.clear();
        throw;
    }
    guarda.Commit();
}

void TServicoProduto::emEdicao(data::TDataSet& p) {
    if (!ProdutoEditando(p)) p.Edit();
}

// An empty bar code and "SEM GTIN" are shared by many products and never count as duplicates. The
// product's own code is excluded, so saving it again does not find itself.
std::optional<TProdutoExistente> TServicoProduto::BarraDuplicada(const data::TDataSet& p) {
    const QString barra = p.FieldByName("CODBARRA").AsString().trimmed();
    if (barra.isEmpty() || barra == "SEM GTIN") return std::nullopt;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT FIRST 1 CODIGO, DESCRICAO FROM PRODUTO WHERE CODBARRA = :B AND CODIGO <> :C");
    q.ParamByName("B").SetAsString(p.FieldByName("CODBARRA").AsString());
    q.ParamByName("C").SetAsInteger(p.FieldByName("CODIGO").AsInteger());
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return TProdutoExistente{q.FieldByName("CODIGO").AsInteger(), q.FieldByName("DESCRICAO").AsString()};
}

bool TServicoProduto::DescricaoDuplicada(const data::TDataSet& p) {
    return data::ExecScalar(
               sessao_.Banco(), "SELECT COUNT(*) FROM PRODUTO WHERE DESCRICAO = :D AND CODIGO <> :C",
               {{"D", p.FieldByName("DESCRICAO").AsString()}, {"C", p.FieldByName("CODIGO").AsInteger()}})
               .toInt() > 0;
}

// Returns the first problem with the column to correct, or nullopt when the row may be saved; a
// CFOP of the wrong length raises instead. It also changes the row: it opens it for editing, fills
// an empty CSTICMS with "041" and copies CSTICMS over CST_EXTERNO.
std::optional<core::TCampoFaltando> TServicoProduto::Conferir(data::TDataSet& p, bool conferePrazo) {
    emEdicao(p);
    if (p.FieldByName("CSTICMS").AsString().isEmpty()) p.FieldByName("CSTICMS").SetAsString("041");
    p.FieldByName("CST_EXTERNO").SetAsString(p.FieldByName("CSTICMS").AsString());
    if (!CSTValido(p.FieldByName("CSTICMS").AsString()))
        return core::TCampoFaltando{"CSTICMS", QStringLiteral("CST ICMS inválido")};
    if (p.FieldByName("CFOP").AsString().size() != 4) throw Exception(QStringLiteral("CFOP Inválida!"));
    if (p.FieldByName("DESCRICAO").AsString().trimmed().isEmpty())
        return core::TCampoFaltando{"DESCRICAO", QStringLiteral("Digite DESCRIÇÃO!")};
    if (p.FieldByName("PR_VENDA").AsFloat() == 0)
        return core::TCampoFaltando{"PR_VENDA", QStringLiteral("Digite o PREÇO DE VENDA!")};
    // an amount the column cannot hold would fail the save, or worse, be cut
    static const std::pair<const char*, const char*> precos[] = {{"PR_VENDA", "PREÇO DE VENDA"},
                                                                 {"PR_CUSTO", "PREÇO DE COMPRA"},
                                                                 {"PR_CUSTO2", "PREÇO DE CUSTO"},
                                                                 {"PR_VENDA_PRAZO", "PREÇO A PRAZO"},
                                                                 {"PRECO_ATACADO", "PREÇO DE ATACADO"}};
    for (const auto& [coluna, nome] : precos) {
        const double valor = p.FieldByName(QLatin1String(coluna)).AsFloat();
        if (valor < 0)
            return core::TCampoFaltando{
                coluna, QStringLiteral("O %1 não pode ser negativo!").arg(QString::fromUtf8(nome))};
        // the smaller of what the column holds and the unit value a fiscal note carries
        const double doCampo = data::MaiorValorColuna(sessao_.Banco(), QStringLiteral("PRODUTO"), coluna);
        // A column limit of zero or less means none is known, and kMaiorPreco alone applies.
        const double maior = doCampo > 0 ? std::min(doCampo, kMaiorPreco) : kMaiorPreco;
        // Half a cent of tolerance absorbs floating-point noise: with a limit of 100.00, 100.004
        // passes and 100.01 is refused.
        if (valor > maior + 0.005)
            return core::TCampoFaltando{coluna, QStringLiteral("O %1 passa do limite do cadastro (R$ %2)!")
                                                    .arg(QString::fromUtf8(nome), br::FormataReais(maior))};
    }
    if (conferePrazo && config_.TabelaPreco && p.FieldByName("PR_VENDA_PRAZO").AsFloat() == 0)
        return core::TCampoFaltando{"PR_VENDA", QStringLiteral("Digite o PREÇO DE VENDA A PRAZO!")};
    if (p.FieldByName("UNIDADE").AsString().trimmed().isEmpty())
        return core::TCampoFaltando{"UNIDADE", QStringLiteral("Digite a UNIDADE!")};
    return std::nullopt;
}

// An empty text means there is nothing to ask. A price exactly at kPrecoAlto passes without a
// question.
QString TServicoProduto::PerguntaPreco(const data::TDataSet& p) {
    const double venda = p.FieldByName("PR_VENDA").AsFloat();
    if (venda <= kPrecoAlto) return {};
    return QStringLiteral("O PREÇO DE VENDA de R$ %1 é muito alto.\r\nConfirma este preço?")
        .arg(br::FormataReais(venda));
}

// Empty means the variants agree with the stock or need not: the check applies only when the
// company blocks negative stock and the product has variants.
QString TServicoProduto::ConfereGrade(const data::TDataSet& p) {
    if (!config_.BloquearEstoqueNegativo || p.IsEmpty() || p.FieldByName("GRADE").AsString() != "S")
        return {};
    // an empty grade has no total to match the stock
    const QVariant total =
        data::ExecScalar(sessao_.Banco(), "SELECT SUM(QTD) FROM PRODUTO_GRADE WHERE FK_PRODUTO = :P",
                         {{"P", p.FieldByName("CODIGO").AsInteger()}});
    // Variants of 4 and 6 match a stock of 10, give or take half a thousandth. With no variant
    // rows the SUM is null, so the message comes even when the stock is 0.
    if (!total.isNull() && std::abs(total.toDouble() - p.FieldByName("QTD_ATUAL").AsFloat()) < 0.0005)
        return {};
    return QStringLiteral("Quantidade em Grade é Diferente de Estoque Atual!!");
}

// Fills the product's taxes from the company's row for this `sigla`. False means no such row, and
// the product is then not even opened for editing. For "F" the CEST is looked up as well, and not
// finding one does not change the result.
bool TServicoProduto::AplicaPadrao(data::TDataSet& p, const QString& sigla) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT * FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = :EMPRESA AND SIGLA = :SIGLA");
    q.ParamByName("EMPRESA").SetAsInteger(config_.Empresa);
    q.ParamByName("SIGLA").SetAsString(sigla);
    q.Open();
    if (q.IsEmpty()) return false;
    TPadraoImposto padrao;
    padrao.CFOP_DENTRO = q.FieldByName("CFOP_DENTRO").AsString();
    padrao.CFOP_FORA = q.FieldByName("CFOP_FORA").AsString();
    padrao.CST_DENTRO = q.FieldByName("CST_DENTRO").AsString();
    padrao.CST_FORA = q.FieldByName("CST_FORA").AsString();
    padrao.CSOSN_DENTRO = q.FieldByName("CSOSN_DENTRO").AsString();
    padrao.CSOSN_FORA = q.FieldByName("CSOSN_FORA").AsString();
    padrao.ALIQ_ICMS_P_DENTRO = q.FieldByName("ALIQ_ICMS_P_DENTRO").Value();
    padrao.ALIQ_ICMS_P_FORA = q.FieldByName("ALIQ_ICMS_P_FORA").Value();
    padrao.CSTIPI = q.FieldByName("CSTIPI").AsString();
    emEdicao(p);
    const QVariantMap campos = CamposDoPadrao(padrao);
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        p.FieldByName(it.key()).SetValue(it.value());
    if (sigla == "F") AplicaCest(p);
    return true;
}

// Searches by the first three digits of the NCM and takes the match with the lowest CODIGO:
// "22021000" looks for "220%". An NCM of three characters or fewer finds nothing.
std::optional<QString> TServicoProduto::CestDoNcm(const QString& ncm) {
    if (ncm.size() <= 3) return std::nullopt;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("SELECT FIRST 1 CEST FROM CEST WHERE NCM LIKE :NCM ORDER BY CODIGO");
    q.ParamByName("NCM").SetAsString(ncm.left(3) + "%");
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName("CEST").AsString();
}

bool TServicoProduto::AplicaCest(data::TDataSet& p) {
    const std::optional<QString> cest = CestDoNcm(p.FieldByName("NCM").AsString());
    if (!cest) return false;
    emEdicao(p);
    p.FieldByName("CEST").SetAsString(*cest);
    return true;
}

// With nothing typed, the number is the product's own code, and only if it has no scale code yet;
// a typed number replaces the existing one. Without a scale model configured, nothing happens.
TCodigoBalanca TServicoProduto::GeraCodigoBalanca(data::TDataSet& p, const QString& digitado) {
    if (config_.ModeloBalanca.isEmpty()) return {};
    qint64 numero = 0;
    if (digitado.trimmed().isEmpty()) {
        if (!p.FieldByName("PREFIXO_BALANCA").AsString().trimmed().isEmpty()) return {};
        numero = p.FieldByName("CODIGO").AsInteger();
    } else {
        bool ok = false;
        numero = digitado.trimmed().toLongLong(&ok);
        if (!ok)
            throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(digitado.trimmed()));
    }
    const TCodigoBalanca r = CodigoBalanca(config_.ModeloBalanca.toInt(), config_.PrefixoBalanca, numero);
    // Without a code in the result the product stays untouched; the caller gets the result either
    // way.
    if (!r.Codigo.isEmpty()) {
        emEdicao(p);
        p.FieldByName("PREFIXO_BALANCA").SetAsString(r.Codigo);
    }
    return r;
}

// A product that does not exist, or has no price, gives 0.
double TServicoProduto::Preco(int produto) {
    return data::ExecScalar(sessao_.Banco(), "SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = :C",
                            {{"C", produto}})
        .toDouble();
}

// Variants can be stored while their product is still being inserted. They then carry its
// provisional code, and their keys are collected so that saving links them and cancelling deletes
// them.
void TServicoProduto::PreparaGrade(data::TQuery& grade) {
    grade.KeyGenerator = [this](data::TQuery&) { return QVariant(proximo("PRODUTO_GRADE", "CODIGO")); };
    grade.OnNewRecord = [this](data::TDataSet& g) {
        if (produto_) g.FieldByName("FK_PRODUTO").SetValue(produto_->FieldByName("CODIGO").Value());
    };
    // The key is drawn again at the post, so the one noted in AfterPost is that of the row as
    // stored.
    grade.BeforePost = [this](data::TDataSet& g) {
        if (g.State() == data::TDataSetState::dsInsert)
            g.FieldByName("CODIGO").SetAsInteger(proximo("PRODUTO_GRADE", "CODIGO"));
    };
    grade.AfterPost = [this](data::TDataSet& g) {
        if (produto_ && produto_->State() == data::TDataSetState::dsInsert)
            gradesNovas_.insert(g.FieldByName("CODIGO").AsInteger());
    };
}

// Like the variants, components can be stored before their product. They are remembered as pairs
// of product and component, the two columns by which the later updates find them.
void TServicoProduto::PreparaComposicao(data::TQuery& composicao) {
    composicao.OnNewRecord = [this](data::TDataSet& c) {
        if (produto_) c.FieldByName("FK_PRODUTO").SetValue(produto_->FieldByName("CODIGO").Value());
        c.FieldByName("QUANTIDADE").SetAsFloat(1);
        c.FieldByName("PRECO").SetAsFloat(0);
        c.FieldByName("TOTAL").SetAsFloat(0);
    };
    // Attached at each opening, because the handler belongs to a field of the opened query.
    // Choosing a component brings its current sale price; the state test keeps mere reading from
    // writing PRECO.
    composicao.AfterOpen = [this](data::TDataSet& c) {
        c.FieldByName("ID_PRODUTO").OnChange = [this](data::TField& f) {
            if (ProdutoEditando(f.DataSet()) && !f.IsNull())
                f.DataSet().FieldByName("PRECO").SetAsFloat(Preco(f.AsInteger()));
        };
    };
    // The total is worked out at the post whatever was typed in it: 2 units at 3.50 give 7.00.
    composicao.BeforePost = [](data::TDataSet& c) {
        c.FieldByName("TOTAL").SetAsFloat(
            R(c.FieldByName("QUANTIDADE").AsFloat() * c.FieldByName("PRECO").AsFloat()));
    };
    composicao.AfterPost = [this](data::TDataSet& c) {
        if (produto_ && produto_->State() == data::TDataSetState::dsInsert)
            composicoesNovas_.insert(
                {c.FieldByName("FK_PRODUTO").AsInteger(), c.FieldByName("ID_PRODUTO").AsInteger()});
    };
}

void TServicoProduto::PreparaSerial(data::TQuery& serial) {
    serial.KeyGenerator = [this](data::TQuery&) { return QVariant(proximo("PRODUTO_SERIAL", "CODIGO")); };
    // A product still being inserted is saved first, with all the checks and rights of Gravar; if
    // that raises, the serial row is not started.
    serial.BeforeInsert = [this](data::TDataSet&) {
        // serial rows always refer to the stored product code
        if (produto_ && produto_->State() == data::TDataSetState::dsInsert) {
            Gravar(*produto_);
            // Reopened so that the user can go on typing. AfterEdit then takes the quantity just
            // stored as the new base, so the opening stock is not journalled a second time.
            produto_->Edit();
        }
    };
    serial.OnNewRecord = [this](data::TDataSet& s) {
        if (produto_) s.FieldByName("ID_PRODUTO").SetValue(produto_->FieldByName("CODIGO").Value());
    };
    serial.BeforePost = [this](data::TDataSet& s) {
        s.FieldByName("NUMERO_SERIE").SetAsString(MaiusculasAZ(s.FieldByName("NUMERO_SERIE").AsString()));
        // Drawn again for a new row, as with the variants.
        if (s.State() == data::TDataSetState::dsInsert)
            s.FieldByName("CODIGO").SetAsInteger(proximo("PRODUTO_SERIAL", "CODIGO"));
    };
}

// One queue row per label, none for zero or less. Unlike the label queue of the product list, the
// wholesale price comes from the product itself.
void TServicoProduto::Etiquetas(const data::TDataSet& p, data::TDataSet& fila, int quantidade) {
    for (int i = 0; i < quantidade; ++i) {
        fila.Append();
        for (const char* c : kColunasFila)
            fila.FieldByName(QLatin1String(c)).SetValue(p.FieldByName(QLatin1String(c)).Value());
        fila.FieldByName("COLECAO").SetAsString(QString());
        fila.Post();
    }
}

// A single row whatever the stock, with the picture besides the columns a label takes.
void TServicoProduto::Encarte(const data::TDataSet& p, data::TDataSet& fila) {
    fila.Append();
    for (const char* c : kColunasFila)
        fila.FieldByName(QLatin1String(c)).SetValue(p.FieldByName(QLatin1String(c)).Value());
    fila.FieldByName("COLECAO").SetAsString(QString());
    fila.FieldByName("FOTO").SetValue(p.FieldByName("FOTO").Value());
    fila.Post();
}

// Text that is no whole number gives nullopt; the rest is brought into 1 to 9999, so "0" gives 1
// and "20000" gives 9999. Reading 64 bits lets "3000000000" be limited too, instead of failing as
// an int.
std::optional<int> QuantidadeEtiquetas(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return static_cast<int>(std::clamp<qint64>(n, 1, 9999));
}

// The lowest code wins if several groups bear this description; with none, the result holds no
// value, which the caller must expect.
QVariant TServicoProduto::GrupoDiversos() {
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 CODIGO FROM GRUPO WHERE DESCRICAO = 'DIVERSOS' ORDER BY CODIGO");
}

} // namespace qelt::registers
