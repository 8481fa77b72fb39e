/*
 * Builds the rules by which the spreadsheet importer fills PRODUTO: texts, header names, cell
 * conversion, fixed values, defaults, and how an existing bar code is found and updated. The
 * lambdas share a TLinhaImportacao: Coluna writes the converted cells and also keeps the bar code,
 * CSOSN, NCM, description, cost, price and quantity in its fields, which Existe, Atualiza and
 * Padroes read later. Cells must therefore be converted before those three run. Taxes come from
 * ImpostosDoCsosn for both new and updated products. RegistraImportacaoProdutos makes the rules
 * available to the importer.
 */
#include "registers/produtos/ImportacaoProduto.h"

#include "platform/data/Query.h"
#include "registers/produtos/PlanilhaProduto.h"

#include <QSqlQuery>

namespace qelt::registers {

namespace {

// Columns written as double instead of text. ValorProduto uses the set for defaults, and the
// Coluna rule uses it for headers that no earlier branch has taken, so a numeric column absent
// from here is imported as uppercase text unless it has its own branch.
const QSet<QString>& NumericasProduto() {
    static const QSet<QString> c{"CODIGO",
                                 "GRUPO",
                                 "ULTFORN",
                                 "ALIQ_ICMS",
                                 "ALIQ_PIS",
                                 "ALIQ_COF",
                                 "PR_CUSTO",
                                 "MARGEM",
                                 "PR_VENDA",
                                 "QTD_ATUAL",
                                 "QTD_MIN",
                                 "E_MEDIO",
                                 "PR_CUSTO_ANTERIOR",
                                 "PR_VENDA_ANTERIOR",
                                 "ULT_COMPRA",
                                 "ULT_COMPRA_ANTERIOR",
                                 "PRECO_ATACADO",
                                 "QTD_ATACADO",
                                 "ALIQ_IPI",
                                 "EMPRESA",
                                 "PESO",
                                 "PRECO_PROMO_ATACADO",
                                 "PRECO_PROMO_VAREJO",
                                 "ESTOQUE_INICIAL",
                                 "PR_VENDA_PRAZO",
                                 "REDUCAO_BASE",
                                 "MVA",
                                 "FCP",
                                 "PR_CUSTO2",
                                 "PERC_CUSTO",
                                 "TEMPO_ESPERA",
                                 "FK_MARCA",
                                 "FK_PRINCIPIO_ATIVO",
                                 "CFOP_EXTERNO",
                                 "ALIQ_ICMS_EXTERNO",
                                 "ORIGEM",
                                 "GLP",
                                 "GNN",
                                 "GNI",
                                 "PESO_LIQ",
                                 "ISSQN",
                                 "QTD_FISCAL",
                                 "ID_PRODUTO_SIMILAR",
                                 "ID_MENU",
                                 "VALOR_PEQUENA",
                                 "VALOR_MEDIA",
                                 "VALOR_GRANDE",
                                 "MVA_NORMAL",
                                 "ICMS_DIFERIDO",
                                 "QTD_SABORES",
                                 "ALIQ_DESON",
                                 "MOTIVO_DESONERACAO",
                                 "PESO_L",
                                 "PESO_B",
                                 "CODIGO_AUX",
                                 "PR_CARTAO"};
    return c;
}

// Headers the product rules cut to a width before writing them.
const QHash<QString, int>& LargurasProduto() {
    // Widths are in characters and are applied before the text is put in uppercase: UNIDADE
    // "caixa" is stored as "CAI". A longer value is shortened silently, not refused.
    static const QHash<QString, int> l{
        {"TIPO", 30},          {"REFERENCIA", 20},    {"LOCALIZACAO", 40},
        {"ATIVO", 1},          {"CFOP", 4},           {"COD_BARRA_ATACADO", 20},
        {"GRADE", 1},          {"EFISCAL", 1},        {"PAGA_COMISSAO", 1},
        {"COMPOSICAO", 1},     {"PRECO_VARIAVEL", 1}, {"APLICACAO", 50},
        {"PRODUTO_PESADO", 1}, {"SERVICO", 1},        {"UNIDADE", 3},
        {"CSTICMS", 5}};
    return l;
}

// Gives a default the type its column is written with: GRUPO 1 becomes the number 1.0, while
// COMISSAO, which is not in the numeric set, gets the text "0".
QVariant ValorProduto(const QString& coluna, const QVariant& v) {
    if (NumericasProduto().contains(coluna)) return v.toDouble();
    return v.toString();
}

// Turns each comma into a point before converting: "12,5" gives 12.5, but "1.234,56" becomes
// "1.234.56" and raises. The row is refused rather than stored with a guessed number.
double NumeroObrigatorio(const QString& coluna, const QString& texto) {
    bool ok = false;
    const double d = QString(texto).replace(',', '.').toDouble(&ok);
    if (!ok) throw core::EValorImportacao{"Valor inválido para " + coluna + ": " + texto};
    return d;
}

// The defaults of a new product's columns, in the order they are written: built once for the
// run, not per row.
QList<QPair<QString, QVariant>> PadroesProduto() {
    QList<QPair<QString, QVariant>> p;
    const auto poe = [&p](const char* c, const QVariant& v) { p.append({QString::fromLatin1(c), v}); };
    static const QList<QPair<const char*, QVariant>> padroes{
        {"GRUPO", 1},
        {"TIPO", "00-MERCADORIA PARA REVENDA"},
        {"QTD_MIN", 1},
        {"CSTE", "49"},
        {"CSTS", "99"},
        {"CSTIPI", "99"},
        {"EFISCAL", "S"},
        {"FK_MARCA", 1},
        {"MOTIVO_DESONERACAO", 9},
        {"UNIDADE", "UN"},
    };
    // These defaults and the zeros below pass through ValorProduto, so adding a column to the
    // numeric set also changes the type of its default. The texts and dates further down are added
    // as they are.
    for (const auto& [c, v] : padroes)
        poe(c, ValorProduto(QString::fromLatin1(c), v));
    for (const char* c : {"ALIQ_PIS",
                          "ALIQ_COF",
                          "COMISSAO",
                          "DESCONTO",
                          "PR_CUSTO_ANTERIOR",
                          "PR_VENDA_ANTERIOR",
                          "PRECO_ATACADO",
                          "ALIQ_IPI",
                          "PESO",
                          "PRECO_PROMO_ATACADO",
                          "PRECO_PROMO_VAREJO",
                          "PR_VENDA_PRAZO",
                          "REDUCAO_BASE",
                          "MVA",
                          "FCP",
                          "PR_CUSTO2",
                          "PERC_CUSTO",
                          "ALIQ_ICMS_EXTERNO",
                          "QTD_FISCAL",
                          "MVA_NORMAL",
                          "ICMS_DIFERIDO",
                          "PESO_L",
                          "PESO_B",
                          "E_MEDIO",
                          "QTD_ATACADO",
                          "ESTOQUE_INICIAL",
                          "ULT_COMPRA",
                          "ULT_COMPRA_ANTERIOR",
                          "PRECO_VARIAVEL",
                          "CFOP_EXTERNO",
                          "CST_EXTERNO",
                          "ORIGEM"})
        poe(c, ValorProduto(QString::fromLatin1(c), 0));
    for (const char* c : {"CSTICMS", "COMPOSICAO", "TIPO_RESTAURANTE", "CSOSN_EXTERNO"})
        poe(c, QString(""));
    for (const char* c : {"PAGA_COMISSAO", "SERVICO", "RESTAUTANTE", "REMEDIO", "COMBUSTIVEL", "SERIAL",
                          "FABRICADO", "CHATBOOT"})
        poe(c, QStringLiteral("N"));
    // Nulls that still carry the date type, so the column's type is known even without a value.
    for (const char* c : {"INICIO_PROMOCAO", "FIM_PROMOCAO", "DATA_PRECO"})
        poe(c, QVariant(QMetaType::fromType<QDate>()));
    return p;
}

} // namespace

// Writes the eight tax columns that follow from a CSOSN. The match is exact, so an empty or
// unlisted code writes none of them and leaves them to the caller's other rules.
void ImpostosDoCsosn(core::TLinhaImportacao& l, const QString& csosn, const core::TAliquotasEmpresa& a) {
    struct TImpostos {
        const char *cst, *cfop, *cfopExterno, *csosnExterno, *cstExterno, *situacao;
        bool aliquotaEmpresa;
    };
    // Traced for "102": CSTICMS "000", CFOP "5102", CFOP_EXTERNO 6102, and the company's two ICMS
    // rates. For "500" the last flag is false, so ALIQ_ICM and ALIQ_ICMS_EXTERNO are both 0
    // whatever the company's rates are.
    static const QHash<QString, TImpostos> tabela{
        {"102", {"000", "5102", "6102", "102", "000", "T", true}},
        {"500", {"060", "5405", "6404", "500", "060", "F", false}},
        {"400", {"040", "5102", "6102", "400", "040", "I", false}},
    };
    const auto it = tabela.constFind(csosn);
    if (it == tabela.cend()) return;
    const TImpostos& t = *it;
    l.Escreve("CSTICMS", QString::fromLatin1(t.cst));
    l.Escreve("ALIQ_ICM", t.aliquotaEmpresa ? a.Icms : 0.0);
    l.Escreve("CFOP", QString::fromLatin1(t.cfop));
    // Goes in as a number because CFOP_EXTERNO is one of the numeric columns, while CFOP itself is
    // text.
    l.Escreve("CFOP_EXTERNO", QString::fromLatin1(t.cfopExterno).toDouble());
    l.Escreve("CSOSN_EXTERNO", QString::fromLatin1(t.csosnExterno));
    l.Escreve("CST_EXTERNO", QString::fromLatin1(t.cstExterno));
    l.Escreve("ALIQ_ICMS_EXTERNO", t.aliquotaEmpresa ? a.IcmsExterno : 0.0);
    l.Escreve("SITUACAO_TRIBUTARIA", QString::fromLatin1(t.situacao));
}

// Returns a self-contained set of rules: the lambdas that need the rates capture a copy, since
// they run long after this call has ended and its argument may be gone. Later changes to the
// company's rates do not reach rules already built.
core::TRegrasImportacao RegrasImportacaoProdutos(const core::TAliquotasEmpresa& aliquotas) {
    core::TRegrasImportacao r;
    r.Tipo = core::TTipoImportacao::Produtos;
    r.Tabela = "PRODUTO";
    r.ColunaEmpresa = "EMPRESA";
    r.ContaApagar = ContaProdutosPlanilha;
    r.Apaga = ApagaProdutosPlanilha;
    r.Insere = InsereProdutosPlanilha;
    r.Pergunta = "Já existem produtos cadastrados. Deseja apagar antes de importar?\r\n"
                 "Sim = Apaga todos e recomeça numeração\r\nNão = Mantém e continua numeração";
    r.Rotulo = "Total de cadastros importados: %1 (%2%)";
    r.Conclusao = "Importação concluída com sucesso!";
    r.CodigoDaPlanilhaAoApagar = true;
    // a bar code already stored names the product the row may update instead
    r.Existe = [](data::TComandosPreparados& comandos, const core::TLinhaImportacao& l, int empresa) {
        // Without a bar code there is nothing to match, so the row is never offered as an update.
        if (l.Barra.isEmpty()) return false;
        // The bar code is compared in uppercase because the Coluna rule stores it that way; "abc1"
        // in the sheet has to find "ABC1". The company is part of the match, so the same code in
        // another company does not count.
        QSqlQuery& q = comandos.Executa(
            QStringLiteral("select count(*) from produto where codbarra = ? and empresa = ?"),
            {core::MaiusculasImportacao(l.Barra), empresa});
        // The count must be read before finish(), which gives up the result so that the prepared
        // statement can run again for the next row.
        const bool existe = data::ProximaLinha(q) && q.value(0).toInt() > 0;
        q.finish();
        return existe;
    };
    r.PerguntaAtualizar =
        "Produto com código de barras %1 já existe. Deseja atualizar o registro existente?\r\n"
        "Sim = Atualizar\r\nNão = Inserir como novo";
    r.FalhaAtualizar = "Erro ao atualizar produto com código de barras %1: ";
    // Builds a separate line with a fixed choice of columns, so other cells of the sheet, such as
    // LOCALIZACAO, do not reach an existing product. A missing cost, price or quantity is written
    // as 0.
    r.Atualiza = [aliquotas](data::TComandosPreparados& comandos, const core::TLinhaImportacao& l,
                             int empresa) {
        core::TLinhaImportacao novos;
        novos.Escreve("PR_CUSTO", l.Custo.value_or(0));
        novos.Escreve("PR_VENDA", l.Venda.value_or(0));
        novos.Escreve("DESCRICAO", core::MaiusculasImportacao(l.Descricao));
        novos.Escreve("CSOSN", core::MaiusculasImportacao(l.Csosn));
        // A row without an NCM leaves the stored one untouched.
        if (!l.Ncm.isEmpty()) novos.Escreve("NCM", l.Ncm);
        ImpostosDoCsosn(novos, l.Csosn, aliquotas);
        novos.Escreve("MARGEM", core::MargemImportacao(l.Custo.value_or(0), l.Venda.value_or(0)));
        novos.Escreve("QTD_ATUAL", l.Quantidade.value_or(0));
        // Uses the same uppercase bar code and company as Existe, so the update reaches the rows
        // that were counted there.
        AtualizaProdutoPlanilha(comandos, novos.Colunas, novos.Valores, core::MaiusculasImportacao(l.Barra),
                                empresa);
    };
    // Maps a header to its column. CODIGO gets an empty name when the code is generated, because
    // Fixas then supplies the number; COD_BARRA is an alias of CODBARRA.
    r.Destino = [](const QString& h, bool gerado) -> QString {
        if (h == "CODIGO") return gerado ? QString() : h;
        if (h == "COD_BARRA") return QStringLiteral("CODBARRA");
        return h;
    };
    // Converts one cell, and the first matching branch wins, so the special cases stand before the
    // width and numeric sets. An empty cell writes nothing. Most numeric columns and the dates
    // raise EValorImportacao on unreadable text, but cost, price and quantity fall back to 0.
    r.Coluna = [](core::TLinhaImportacao& l, const QString& h, const QString& v) {
        if (v.isEmpty()) return;
        if (h == "CODIGO") {
            l.Escreve(h, NumeroObrigatorio(h, v));
        } else if (h == "CODBARRA" || h == "COD_BARRA") {
            // Tem is asked before Escreve, so with both CODBARRA and COD_BARRA filled, Barra keeps
            // the first. It holds the text as typed, and its readers put it in uppercase
            // themselves.
            if (!l.Tem("CODBARRA")) l.Barra = v;
            l.Escreve("CODBARRA", core::MaiusculasImportacao(v));
        } else if (h == "ALIQ_ICM") {
            l.Escreve(h, NumeroObrigatorio(h, v));
        } else if (h == "CSOSN") {
            // Cut to five characters but not put in uppercase; this is the value looked up in the
            // tax table.
            if (!l.Tem(h)) l.Csosn = v.left(5);
            l.Escreve(h, core::MaiusculasImportacao(v.left(5)));
        } else if (h == "NCM") {
            // Restores leading zeros that a spreadsheet drops from numbers: "1012100" becomes
            // "01012100". Longer text is cut to its first eight characters.
            if (!l.Tem(h)) l.Ncm = v.rightJustified(8, '0').left(8);
            l.Escreve(h, l.Ncm);
        } else if (h == "CEST") {
            // Padded like the NCM, but to seven: "123456" becomes "0123456".
            l.Escreve(h, v.rightJustified(7, '0').left(7));
        } else if (h == "DESCRICAO") {
            if (!l.Tem(h)) l.Descricao = v;
            l.Escreve(h, core::MaiusculasImportacao(v));
        } else if (h == "PR_CUSTO" || h == "PR_VENDA" || h == "QTD_ATUAL") {
            const double d = core::NumeroBrasil(v).value_or(0.0);
            // The nested choice selects which field of the line receives the number. MARGEM is
            // calculated from these fields later, not from the written columns.
            if (!l.Tem(h)) (h == "PR_CUSTO" ? l.Custo : h == "PR_VENDA" ? l.Venda : l.Quantidade) = d;
            l.Escreve(h, d);
        } else if (LargurasProduto().contains(h)) {
            l.Escreve(h, core::MaiusculasImportacao(v.left(LargurasProduto().value(h))));
        } else if (NumericasProduto().contains(h)) {
            l.Escreve(h, NumeroObrigatorio(h, v));
        } else if (h == "DT_CADASTRO" || h == "INICIO_PROMOCAO" || h == "FIM_PROMOCAO" || h == "DATA_PRECO") {
            const auto d = core::DataBrasil(v);
            if (!d) throw core::EValorImportacao{"Data inválida em " + h + ": " + v};
            l.Escreve(h, *d);
        } else {
            // A header without a rule of its own is written as uppercase text at full length.
            l.Escreve(h, core::MaiusculasImportacao(v));
        }
    };
    // A code of 0 or less leaves CODIGO unwritten here. The company, ATIVO "S" and the
    // registration date are supplied for each row, whatever the sheet contains.
    r.Fixas = [](core::TLinhaImportacao& l, int codigo, int empresa) {
        if (codigo > 0) l.Escreve("CODIGO", codigo);
        l.Escreve("EMPRESA", empresa);
        l.Escreve("ATIVO", QStringLiteral("S"));
        l.Escreve("DT_CADASTRO", l.Hoje);
    };
    // Needs the cells already converted, since it reads Csosn, Custo and Venda. The tax step and
    // the default list share columns such as CSTICMS, CFOP_EXTERNO and ORIGEM's neighbour
    // CST_EXTERNO, so the order of the two steps matters.
    r.Padroes = [aliquotas, padroes = PadroesProduto()](core::TLinhaImportacao& l, int) {
        ImpostosDoCsosn(l, l.Csosn, aliquotas);
        l.Escreve("MARGEM", core::MargemImportacao(l.Custo.value_or(0), l.Venda.value_or(0)));
        for (const auto& [c, v] : padroes)
            l.Escreve(c, v);
    };
    return r;
}

// Registers a factory, not finished rules: they are built with the rates passed in when the
// factory is called. The city lookup it also receives is not used for products.
void RegistraImportacaoProdutos() {
    core::RegistraRegrasImportacao(core::TTipoImportacao::Produtos,
                                   [](const core::TAliquotasEmpresa& a, const core::TCodigoCidade&) {
                                       return RegrasImportacaoProdutos(a);
                                   });
}

} // namespace qelt::registers
