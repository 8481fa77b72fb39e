#include "core/manutencao/RegrasImportacao.h"

#include "finance/PlanilhaReceber.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "registers/pessoas/PlanilhaPessoa.h"
#include "platform/brasil/Texto.h"
#include "registers/produtos/PlanilhaProduto.h"

#include <QRegularExpression>
#include <cmath>

namespace qelt::core {

namespace {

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
    static const QHash<QString, int> l{
        {"TIPO", 30},          {"REFERENCIA", 20},    {"LOCALIZACAO", 40},
        {"ATIVO", 1},          {"CFOP", 4},           {"COD_BARRA_ATACADO", 20},
        {"GRADE", 1},          {"EFISCAL", 1},        {"PAGA_COMISSAO", 1},
        {"COMPOSICAO", 1},     {"PRECO_VARIAVEL", 1}, {"APLICACAO", 50},
        {"PRODUTO_PESADO", 1}, {"SERVICO", 1},        {"UNIDADE", 3},
        {"CSTICMS", 5}};
    return l;
}

QVariant ValorProduto(const QString& coluna, const QVariant& v) {
    if (NumericasProduto().contains(coluna)) return v.toDouble();
    return v.toString();
}

double NumeroObrigatorio(const QString& coluna, const QString& texto) {
    bool ok = false;
    const double d = QString(texto).replace(',', '.').toDouble(&ok);
    if (!ok) throw EValorImportacao{"Valor inválido para " + coluna + ": " + texto};
    return d;
}

// The tax defaults of a CSOSN, for the columns not yet written.
} // namespace

void ImpostosDoCsosn(TLinhaImportacao& l, const QString& csosn, const TAliquotasEmpresa& a) {
    struct TImpostos {
        const char *cst, *cfop, *cfopExterno, *csosnExterno, *cstExterno, *situacao;
        bool aliquotaEmpresa;
    };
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
    l.Escreve("CFOP_EXTERNO", QString::fromLatin1(t.cfopExterno).toDouble());
    l.Escreve("CSOSN_EXTERNO", QString::fromLatin1(t.csosnExterno));
    l.Escreve("CST_EXTERNO", QString::fromLatin1(t.cstExterno));
    l.Escreve("ALIQ_ICMS_EXTERNO", t.aliquotaEmpresa ? a.IcmsExterno : 0.0);
    l.Escreve("SITUACAO_TRIBUTARIA", QString::fromLatin1(t.situacao));
}

namespace {

TRegrasImportacao ImportacaoProdutos(const TAliquotasEmpresa& aliquotas) {
    TRegrasImportacao r;
    r.Tipo = TTipoImportacao::Produtos;
    r.Tabela = "PRODUTO";
    r.ColunaEmpresa = "EMPRESA";
    r.ContaApagar = registers::ContaProdutosPlanilha;
    r.Apaga = registers::ApagaProdutosPlanilha;
    r.Insere = registers::InsereProdutosPlanilha;
    r.Pergunta = "Já existem produtos cadastrados. Deseja apagar antes de importar?\r\n"
                 "Sim = Apaga todos e recomeça numeração\r\nNão = Mantém e continua numeração";
    r.Rotulo = "Total de cadastros importados: %1 (%2%)";
    r.Conclusao = "Importação concluída com sucesso!";
    r.CodigoDaPlanilhaAoApagar = true;
    r.Destino = [](const QString& h, bool gerado) -> QString {
        if (h == "CODIGO") return gerado ? QString() : h;
        if (h == "COD_BARRA") return QStringLiteral("CODBARRA");
        return h;
    };
    r.Coluna = [](TLinhaImportacao& l, const QString& h, const QString& v) {
        if (v.isEmpty()) return;
        if (h == "CODIGO") {
            l.Escreve(h, NumeroObrigatorio(h, v));
        } else if (h == "CODBARRA" || h == "COD_BARRA") {
            if (!l.Tem("CODBARRA")) l.Barra = v;
            l.Escreve("CODBARRA", MaiusculasImportacao(v));
        } else if (h == "ALIQ_ICM") {
            l.Escreve(h, NumeroObrigatorio(h, v));
        } else if (h == "CSOSN") {
            if (!l.Tem(h)) l.Csosn = v.left(5);
            l.Escreve(h, MaiusculasImportacao(v.left(5)));
        } else if (h == "NCM") {
            if (!l.Tem(h)) l.Ncm = v.rightJustified(8, '0').left(8);
            l.Escreve(h, l.Ncm);
        } else if (h == "CEST") {
            l.Escreve(h, v.rightJustified(7, '0').left(7));
        } else if (h == "DESCRICAO") {
            if (!l.Tem(h)) l.Descricao = v;
            l.Escreve(h, MaiusculasImportacao(v));
        } else if (h == "PR_CUSTO" || h == "PR_VENDA" || h == "QTD_ATUAL") {
            const double d = NumeroBrasil(v).value_or(0.0);
            if (!l.Tem(h)) (h == "PR_CUSTO" ? l.Custo : h == "PR_VENDA" ? l.Venda : l.Quantidade) = d;
            l.Escreve(h, d);
        } else if (LargurasProduto().contains(h)) {
            l.Escreve(h, MaiusculasImportacao(v.left(LargurasProduto().value(h))));
        } else if (NumericasProduto().contains(h)) {
            l.Escreve(h, NumeroObrigatorio(h, v));
        } else if (h == "DT_CADASTRO" || h == "INICIO_PROMOCAO" || h == "FIM_PROMOCAO" || h == "DATA_PRECO") {
            const auto d = DataBrasil(v);
            if (!d) throw EValorImportacao{"Data inválida em " + h + ": " + v};
            l.Escreve(h, *d);
        } else {
            l.Escreve(h, MaiusculasImportacao(v));
        }
    };
    r.Fixas = [](TLinhaImportacao& l, int codigo, int empresa) {
        if (codigo > 0) l.Escreve("CODIGO", codigo);
        l.Escreve("EMPRESA", empresa);
        l.Escreve("ATIVO", QStringLiteral("S"));
        l.Escreve("DT_CADASTRO", QDate::currentDate());
    };
    r.Padroes = [aliquotas](TLinhaImportacao& l, int) {
        ImpostosDoCsosn(l, l.Csosn, aliquotas);
        l.Escreve("MARGEM", MargemImportacao(l.Custo.value_or(0), l.Venda.value_or(0)));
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
        for (const auto& [c, v] : padroes)
            l.Escreve(c, ValorProduto(c, v));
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
            l.Escreve(c, ValorProduto(c, 0));
        for (const char* c : {"CSTICMS", "COMPOSICAO", "TIPO_RESTAURANTE", "CSOSN_EXTERNO"})
            l.Escreve(c, QString(""));
        for (const char* c : {"PAGA_COMISSAO", "SERVICO", "RESTAUTANTE", "REMEDIO", "COMBUSTIVEL", "SERIAL",
                              "FABRICADO", "CHATBOOT"})
            l.Escreve(c, QStringLiteral("N"));
        for (const char* c : {"INICIO_PROMOCAO", "FIM_PROMOCAO", "DATA_PRECO"})
            l.Escreve(c, QVariant(QMetaType::fromType<QDate>()));
    };
    return r;
}

TRegrasImportacao ImportacaoPessoas(std::function<int(const QString&)> codigoCidade) {
    TRegrasImportacao r;
    r.Tipo = TTipoImportacao::Pessoas;
    r.Tabela = "PESSOA";
    r.ColunaEmpresa = "EMPRESA";
    r.ContaApagar = registers::ContaPessoasPlanilha;
    r.Apaga = registers::ApagaPessoasPlanilha;
    r.Insere = registers::InserePessoasPlanilha;
    r.Pergunta = "Já existem cadastros. Deseja apagar todos?\r\nSim = Apagar todos\r\nNão = Manter e "
                 "continuar numeração";
    r.Rotulo = "Total de cadastros importados: %1 (%2%)";
    r.Conclusao = "Importação concluída com sucesso!";
    r.Destino = [](const QString& h, bool) -> QString {
        if (h == "CODIGO") return {};
        if (h == QString::fromUtf8("ENDEREÇO")) return QStringLiteral("ENDERECO");
        return h;
    };
    r.Coluna = [](TLinhaImportacao& l, const QString& h, const QString& v) {
        static const QHash<QString, int> larguras{{"COMPLEMENTO", 50},
                                                  {"UF", 2},
                                                  {"CEP", 8},
                                                  {"FONE1", 14},
                                                  {"FONE2", 14},
                                                  {"CELULAR1", 14},
                                                  {"CELULAR2", 14},
                                                  {"WHATSAPP", 14},
                                                  {"EMAIL1", 60},
                                                  {"EMAIL2", 60},
                                                  {"SEXO", 10},
                                                  {"ECIVIL", 10},
                                                  {"REGIME_TRIBUTARIO", 10},
                                                  {"TIPO_RECEBIMENTO", 20},
                                                  {"TIPO", 10},
                                                  {"REPRESENTANTE", 50},
                                                  {"DASH_PROPRIETARIO", 50},
                                                  {"DASH_EMAIL", 200},
                                                  {"DASH_SENHA", 200}};
        static const QSet<QString> umCaractere{
            "FATURA", "CHEQUE", "CCF",   "SPC",     "ISENTO",    "FORN", "FUN",  "CLI",          "FAB",
            "TRAN",   "ADM",    "ATIVO", "TECNICO", "ATENDENTE", "FLAG", "PARC", "ATUALIZOU_CEP"};
        auto texto = [&](const QString& coluna, const QString& valor) {
            l.Escreve(coluna, MaiusculasImportacao(valor));
        };
        if (h == "ENDERECO" || h == QString::fromUtf8("ENDEREÇO")) {
            texto("ENDERECO", (v.isEmpty() ? QStringLiteral("RUA") : v).left(50));
        } else if (h == "BAIRRO") {
            texto(h, (v.isEmpty() ? QStringLiteral("CENTRO") : v).left(35));
        } else if (h == "NUMERO") {
            texto(h, (v.isEmpty() ? QStringLiteral("SN") : v).left(10));
        } else if (h == "IE") {
            texto(h, (v.isEmpty() ? QStringLiteral("ISENTO") : v).left(20));
        } else if (h == "CNPJ") {
            const auto [documento, tipo] = DocumentoImportacao(v);
            l.Escreve(h, documento.left(20));
            l.Escreve("TIPO", tipo);
        } else if (v.isEmpty()) {
            return;
        } else if (h == "FANTASIA") {
            texto(h, SemAcentosImportacao(v).left(50));
        } else if (h == "RAZAO") {
            texto(h, SemAcentosImportacao(v).left(100));
        } else if (h == "MUNICIPIO") {
            if (!l.Tem(h)) l.Municipio = v.left(35);
            texto(h, v.left(35));
        } else if (larguras.contains(h)) {
            texto(h, v.left(larguras.value(h)));
        } else if (umCaractere.contains(h)) {
            texto(h, v.left(1));
        } else {
            texto(h, v);
        }
    };
    r.Fixas = [](TLinhaImportacao& l, int codigo, int) { l.Escreve("CODIGO", codigo); };
    r.Padroes = [codigoCidade](TLinhaImportacao& l, int empresa) {
        if (l.Tem("MUNICIPIO")) l.Escreve("CODMUN", QString::number(codigoCidade(l.Municipio)));
        l.Escreve("EMPRESA", QString::number(empresa));
        l.Escreve("IE", QStringLiteral("ISENTO"));
        for (const char* c : {"FATURA", "CHEQUE", "CCF", "SPC", "FORN", "FUN", "FAB", "TRAN", "ADM"})
            l.Escreve(c, QStringLiteral("N"));
        l.Escreve("ISENTO", QStringLiteral("2"));
        l.Escreve("CLI", QStringLiteral("S"));
        l.Escreve("ATIVO", QStringLiteral("S"));
        l.Escreve("REGIME_TRIBUTARIO", QStringLiteral("SIMPLES"));
        l.Escreve("DT_CADASTRO", QDate::currentDate());
    };
    return r;
}

TRegrasImportacao ImportacaoReceber() {
    TRegrasImportacao r;
    r.Tipo = TTipoImportacao::Receber;
    r.Tabela = "CRECEBER";
    r.ColunaEmpresa = "FKEMPRESA";
    r.ContaApagar = finance::ContaReceberPlanilha;
    r.Apaga = finance::ApagaReceberPlanilha;
    r.Insere = finance::InsereReceberPlanilha;
    r.Pergunta = "Já existem registros na tabela CRECEBER. Deseja apagar todos?\r\nSim = Apagar todos\r\n"
                 "Não = Manter e continuar numeração";
    r.Rotulo = "Total de registros importados: %1 (%2%)";
    r.Conclusao = "Importação da tabela CRECEBER concluída com sucesso!";
    r.Destino = [](const QString& h, bool) { return h == "CODIGO" ? QString() : h; };
    r.Coluna = [](TLinhaImportacao& l, const QString& h, const QString& v) {
        if (v.isEmpty()) return;
        const QString valor = h == "DOC" ? v.left(15) : h == "HISTORICO" ? v.left(50) : v;
        static const QRegularExpression data(QStringLiteral(R"(^\d{1,2}/\d{1,2}/\d{2,4}( .*)?$)"));
        if (data.match(valor).hasMatch()) {
            if (const auto d = DataBrasil(valor)) {
                l.Escreve(h, *d);
                return;
            }
        }
        bool ok = false;
        const double n = QString(valor).replace(',', '.').toDouble(&ok);
        l.Escreve(h, ok ? QVariant(n) : QVariant(valor));
    };
    r.Fixas = [](TLinhaImportacao& l, int codigo, int) { l.Escreve("CODIGO", codigo); };
    r.Padroes = [](TLinhaImportacao& l, int empresa) {
        l.Escreve("FKEMPRESA", QString::number(empresa));
        l.Escreve("TIPO", QStringLiteral("B"));
        l.Escreve("REMESSA", QStringLiteral("N"));
        l.Escreve("REMESSA_REENVIAR", QStringLiteral("S"));
        l.Escreve("ENVIO_WHATS_STATUS", QStringLiteral("3"));
    };
    return r;
}

} // namespace

TRegrasImportacao RegrasImportacao(TTipoImportacao tipo, const TAliquotasEmpresa& aliquotas,
                                   std::function<int(const QString&)> codigoCidade) {
    switch (tipo) {
    case TTipoImportacao::Produtos:
        return ImportacaoProdutos(aliquotas);
    case TTipoImportacao::Pessoas:
        return ImportacaoPessoas(std::move(codigoCidade));
    case TTipoImportacao::Receber:
        break;
    }
    return ImportacaoReceber();
}

std::optional<double> NumeroBrasil(const QString& texto) {
    QString t = texto.trimmed();
    if (t.contains(',')) t = t.remove('.').replace(',', '.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QDate> DataBrasil(const QString& texto) {
    const QString t = texto.trimmed().section(' ', 0, 0);
    const QStringList p = t.split('/');
    if (p.size() != 3) return std::nullopt;
    bool okD = false, okM = false, okA = false;
    const int d = p[0].toInt(&okD), m = p[1].toInt(&okM);
    int a = p[2].toInt(&okA);
    if (!okD || !okM || !okA) return std::nullopt;
    if (p[2].size() <= 2) a += a < 50 ? 2000 : 1900;
    const QDate data(a, m, d);
    return data.isValid() ? std::optional<QDate>(data) : std::nullopt;
}

QString SemAcentosImportacao(const QString& texto) {
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        const QString de = QString::fromUtf8("ÁÀÂÃÉÈÊÍÌÓÒÔÕÚÙÇ");
        const QString para = QStringLiteral("AAAAEEEIIOOOOUUC");
        for (int i = 0; i < de.size(); ++i) {
            t.insert(de[i], para[i]);
            t.insert(de[i].toLower(), para[i]);
        }
        return t;
    }();
    QString r = texto;
    for (QChar& c : r)
        c = tabela.value(c, c);
    return r;
}

QString MaiusculasImportacao(const QString& texto) {
    return br::MaiusculasAZ(texto);
}

double MargemImportacao(double custo, double venda) {
    if (custo == 0) return 0;
    return br::ArredondarMeioAcima((venda - custo) / custo * 100.0, 2);
}

QPair<QString, QString> DocumentoImportacao(const QString& texto) {
    QString d = texto;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (texto.trimmed().isEmpty()) return {QStringLiteral("000.000.000-00"), QString::fromUtf8("FÍSICA")};
    if (d.size() < 12) {
        d = d.rightJustified(11, '0');
        return {QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2)),
                QString::fromUtf8("FÍSICA")};
    }
    d = d.rightJustified(14, '0').left(14);
    return {QStringLiteral("%1.%2.%3/%4-%5")
                .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2)),
            QString::fromUtf8("JURÍDICA")};
}

} // namespace qelt::core
